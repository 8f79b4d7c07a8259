#include "bake/picture.h"

#include "bake/canvas.h"
#include "bake/drawing.h"
#include "bake/job.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace bw::bake {

namespace {

Canvas render(const std::string& svg)
{
    g_autoptr(GError) error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle)
        throw std::runtime_error(error->message);

    RsvgRectangle viewport{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height))
        throw std::runtime_error("<svg> needs a width and a height");
    Canvas canvas(static_cast<int>(std::ceil(viewport.width)), static_cast<int>(std::ceil(viewport.height)));
    if (!rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error))
        throw std::runtime_error(error->message);
    return canvas;
}

} // namespace

void bake_png(Job& job)
{
    for (const auto& [stem, svg] : drawings_of(job))
        render(svg).save_png(job.output(stem + ".png"));
}

void bake_jpeg(Job& job)
{
    for (const auto& [stem, svg] : drawings_of(job))
        render(svg).save_jpeg(job.output(stem + ".jpg"));
}

void bake_clear_jpeg(Job& job)
{
    for (const auto& [stem, svg] : drawings_of(job))
        render(svg).save_png(job.output(stem + ".jpg"));
}

} // namespace bw::bake
