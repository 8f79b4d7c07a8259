#include "engine/render/bitmap.h"

#include "engine/core/fault.h"
#include "engine/storage/data_error.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

namespace engine {
namespace {

constexpr float longest_side = 8192;

std::size_t big_endian(std::string_view content, std::size_t offset, std::size_t length)
{
    if (offset + length > content.size())
        throw DataError("the picture is cut short");
    std::size_t number = 0;
    for (const char byte : content.substr(offset, length))
        number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

Size png_size(std::string_view content)
{
    return {static_cast<float>(big_endian(content, 16, 4)), static_cast<float>(big_endian(content, 20, 4))};
}

// A JPEG is a chain of segments, each a marker and a length; the size is in the one that starts the frame.
Size jpeg_size(std::string_view content)
{
    constexpr std::size_t baseline_frame = 0xffc0;
    constexpr std::size_t progressive_frame = 0xffc2;
    for (std::size_t at = 2;; at += 2 + big_endian(content, at + 2, 2)) {
        if (const std::size_t marker = big_endian(content, at, 2);
            marker >= baseline_frame && marker <= progressive_frame)
            return {static_cast<float>(big_endian(content, at + 7, 2)),
                    static_cast<float>(big_endian(content, at + 5, 2))};
    }
}

} // namespace

Bitmap::Bitmap(SDL_Surface* surface) : surface_(surface, SDL_FreeSurface)
{
    require(surface != nullptr, "a bitmap needs a surface");
}

Bitmap Bitmap::of(int width, std::span<const Color> pixels)
{
    const int height = static_cast<int>(pixels.size()) / width;
    Bitmap bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_memcpy(bitmap.surface()->pixels, pixels.data(), sizeof(Color) * width * height);
    return bitmap;
}

Bitmap Bitmap::decode(std::string_view content)
{
    measure(content);
    // Left to itself SDL_image starts its decoders at first need, which two threads could do at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(content.data(), static_cast<int>(content.size())), 1);
    if (!surface)
        throw DataError(IMG_GetError());
    Bitmap decoded(surface);
    // In a layout that the renderer takes as it is, so that the upload on the game's thread converts nothing.
    const Uint32 uploaded_format = decoded.opaque() ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_ABGR8888;
    if (surface->format->format == uploaded_format)
        return decoded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, uploaded_format, 0);
    if (!converted)
        throw DataError(SDL_GetError());
    return Bitmap(converted);
}

Size Bitmap::measure(std::string_view content)
{
    const bool png = content.starts_with("\x89PNG");
    if (!png && !content.starts_with("\xff\xd8"))
        throw DataError("not a PNG or JPEG picture");
    const Size size = png ? png_size(content) : jpeg_size(content);
    if (size.width < 1 || size.height < 1 || size.width > longest_side || size.height > longest_side)
        throw DataError("the picture has an unreasonable size");
    return size;
}

Size Bitmap::size() const
{
    return {static_cast<float>(surface_->w), static_cast<float>(surface_->h)};
}

bool Bitmap::opaque() const
{
    return surface_->format->Amask == 0 && !surface_->format->palette && !SDL_HasColorKey(surface_.get());
}

Color Bitmap::pixel(int x, int y) const
{
    require(x >= 0 && y >= 0 && x < surface_->w && y < surface_->h, "no such pixel");
    const int bytes = surface_->format->BytesPerPixel;
    Uint32 bits = 0;
    std::memcpy(&bits, static_cast<const char*>(surface_->pixels) + y * surface_->pitch + x * bytes, bytes);
    Color color;
    SDL_GetRGBA(bits, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

bool Bitmap::save_png(const std::string& file) const
{
    // Through a stream of our own, because SDL_image does not notice a write that fails.
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (!stream)
        return false;
    const bool written =
        IMG_SavePNG_RW(surface_.get(), SDL_RWFromFP(stream, SDL_FALSE), 1) == 0 && !std::ferror(stream);
    return std::fclose(stream) == 0 && written;
}

} // namespace engine
