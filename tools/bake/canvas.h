// A transparent picture to draw on with Cairo and to save as the game wants it.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace bw::bake {

// Owns an object of a C library, which `Release` gives back.
template <class T, auto Release>
struct Owned : std::unique_ptr<T, void (*)(T*)> {
    explicit Owned(T* object) : std::unique_ptr<T, void (*)(T*)>(object, [](T* owned) { Release(owned); }) {}
};

class Canvas {
public:
    Canvas(int width, int height);

    cairo_t* context() const { return context_.get(); }

    // Straight alpha. Clear pixels take the colour of their neighbours, so that smooth scaling shows no dark fringe.
    void save_png(const std::filesystem::path& file) const;
    void save_jpeg(const std::filesystem::path& file) const;

private:
    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
    Owned<cairo_t, cairo_destroy> context_;
};

} // namespace bw::bake
