/*
 * Draws on a Cairo surface and saves it through gdk-pixbuf. Cairo holds colour multiplied by alpha
 * in 32-bit words, while gdk-pixbuf takes unmultiplied bytes, so each save first makes a converted
 * copy and leaves the surface's picture as it was. The PNG path goes on to recolour the clear
 * pixels of that copy.
 */
#include "bake/canvas.h"

#include <fmt/format.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace bw::bake {

namespace {

constexpr int largest_side = 8192;
constexpr const char* png_compression = "1";
constexpr const char* jpeg_quality = "94";

// save() hands these to gdk-pixbuf as raw bytes, so the order of the fields and the size of four
// bytes must stay.
struct Pixel {
    std::uint8_t red, green, blue, alpha;
};

struct Bitmap {
    int width, height;
    std::vector<Pixel> pixels;

    Pixel& at(int x, int y) { return pixels[y * width + x]; }
};

Bitmap with_straight_alpha(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    Bitmap bitmap{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    bitmap.pixels.resize(bitmap.width * bitmap.height);
    // Rows of 32-bit pixels have no padding.
    const auto* packed = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    std::transform(packed, packed + bitmap.pixels.size(), bitmap.pixels.begin(), [](std::uint32_t argb) {
        const std::uint8_t alpha = argb >> 24;
        const auto channel = [&](int shift) -> std::uint8_t {
            const unsigned value = (argb >> shift) & 0xff;
            // Undoes the multiplication, rounded to nearest: 64 at alpha 128 gives (64 * 255 + 64)
            // / 128 = 128. Alpha 0 would divide by zero, and 255 needs no change.
            return alpha == 0 || alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
        };
        return Pixel{channel(16), channel(8), channel(0), alpha};
    });
    return bitmap;
}

// Linear filtering reaches one pixel far, so one ring is enough.
void bleed_colour(Bitmap& bitmap)
{
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            Pixel& clear = bitmap.at(x, y);
            if (clear.alpha != 0)
                continue;
            // A pixel filled earlier in this pass still has alpha 0 and so is never picked, which
            // keeps the ring one pixel wide. With no visible neighbour, a pixel keeps its own
            // colour.
            Pixel strongest = clear;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
                    if (bitmap.at(column, row).alpha > strongest.alpha)
                        strongest = bitmap.at(column, row);
                }
            }
            clear = {strongest.red, strongest.green, strongest.blue, 0};
        }
    }
}

void save(const Bitmap& bitmap, const std::filesystem::path& file, const char* type, const char* option,
          const char* value)
{
    // The pixbuf only borrows the pixels, so the bitmap must outlive it.
    const Owned<GdkPixbuf, g_object_unref> pixbuf(
        gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(bitmap.pixels.data()), GDK_COLORSPACE_RGB, TRUE, 8,
                                 bitmap.width, bitmap.height, bitmap.width * int{sizeof(Pixel)}, nullptr, nullptr));
    g_autoptr(GError) error = nullptr;
    if (!gdk_pixbuf_save(pixbuf.get(), file.c_str(), type, &error, option, value, nullptr))
        throw std::runtime_error(error->message);
}

// Cairo reports a bad size through the surface's status and still returns a surface, so the size
// is refused here.
cairo_surface_t* new_surface(int width, int height)
{
    if (std::min(width, height) < 1 || std::max(width, height) > largest_side)
        throw std::runtime_error(fmt::format("{} x {} is no size for a picture", width, height));
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

} // namespace

// The context draws on the surface, which is declared first and so is built before it.
Canvas::Canvas(int width, int height) : surface_(new_surface(width, height)), context_(cairo_create(surface_.get())) {}

void Canvas::save_png(const std::filesystem::path& file) const
{
    Bitmap bitmap = with_straight_alpha(surface_.get());
    bleed_colour(bitmap);
    save(bitmap, file, "png", "compression", png_compression);
}

void Canvas::save_jpeg(const std::filesystem::path& file) const
{
    save(with_straight_alpha(surface_.get()), file, "jpeg", "quality", jpeg_quality);
}

} // namespace bw::bake
