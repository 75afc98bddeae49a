/*
 * Measures and draws SVG documents with librsvg and Cairo. Each call parses its text into a
 * Document of its own, uses it once and drops it, so calls share no state here. Failures reported
 * by librsvg become exceptions that carry its message.
 */
#include "pack/art/SvgRenderer.h"

#include "engine/base/ScopeExit.h"

#include <librsvg/rsvg.h>

#include <bit>

/// LeakSanitizer asks for this. Once a drawing has text, fontconfig keeps its settings in a form that looks leaked.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

namespace Vasker::Pack
{
namespace
{
class Document
{
public:
    explicit Document(std::string_view svg)
        : _handle{rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &_error),
                  g_object_unref}
    {
        Require(_handle != nullptr);
    }

    RsvgRectangle InkRectangle()
    {
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        // The null id asks for the whole document and not one element of it. The second null
        // declines the logical rectangle, which leaves strokes out.
        Require(rsvg_handle_get_geometry_for_layer(_handle.get(), nullptr, &viewport, &ink, nullptr, &_error));
        return ink;
    }

    void Render(cairo_t* context, Engine::Vector2Int size)
    {
        const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
        Require(rsvg_handle_render_document(_handle.get(), context, &viewport, &_error));
    }

private:
    void Require(bool hasWorked)
    {
        // The message is copied into the exception before the error is freed on the way out.
        const Engine::ScopeExit forget{[this] { g_clear_error(&_error); }};
        if (!hasWorked)
            throw std::runtime_error{_error ? _error->message : "it can't be drawn"};
    }

    // Must stay declared before the handle, whose initialiser already passes its address to
    // librsvg.
    GError* _error = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle;
};
}

Engine::Rect MeasureSvg(std::string_view svg)
{
    const RsvgRectangle ink = Document{svg}.InkRectangle();
    return {{ink.x, ink.y}, {ink.x + ink.width, ink.y + ink.height}};
}

Bitmap RenderSvg(std::string_view svg, Engine::Vector2Int size)
{
    Bitmap bitmap{size};
    {
        // Cairo draws straight into the bitmap's memory, in rows of 4 bytes a texel without
        // padding. The inner scope destroys context and surface, in that order, so that drawing is
        // finished before the bytes are changed below.
        const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
            cairo_image_surface_create_for_data(bitmap.Data(), CAIRO_FORMAT_ARGB32, size.x, size.y, 4 * size.x),
            cairo_surface_destroy};
        const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context{cairo_create(surface.get()), cairo_destroy};
        Document{svg}.Render(context.get(), size);
    }

    static_assert(std::endian::native == std::endian::little, "Cairo's texels are BGRA only in this byte order");
    // Cairo stores a texel as one 32-bit number with alpha on top, which in memory reads blue,
    // green, red, alpha.
    bitmap.SwapRedAndBlue();
    return bitmap;
}
}
