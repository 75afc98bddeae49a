/*
 * Reads a font file through two libraries that share one copy of its bytes: FreeType gives the
 * metrics and outlines, HarfBuzz turns text into placed glyphs. Font::Face owns the copy, the
 * handles and the buffers that shaping reuses. The constructor opens the outlines first, because
 * that finds damage and sets EmsPerUnit, by which metrics, glyph positions and outlines are all
 * turned from font units into ems.
 */
#include "engine/text/Font.h"

#include "engine/text/GlyphAtlas.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vasker::Engine
{
namespace
{
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

/// A ligature would join two characters that a caret or a line break must be able to part.
constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

/// Turns the curves of an outline into edges.
class Flattener
{
public:
    Flattener(float emsPerUnit, float tolerance) : _emsPerUnit{emsPerUnit}, _tolerance{tolerance} {}

    // Moves the edges out, so a Flattener serves for one outline. If FreeType stops with an error,
    // the edges gathered so far are dropped rather than returned as an open shape.
    std::vector<Edge> Flatten(FT_Outline& outline) &&
    {
        const FT_Outline_Funcs steps{.move_to = MoveTo, .line_to = LineTo, .conic_to = ConicTo, .cubic_to = CubicTo};
        return FT_Outline_Decompose(&outline, &steps, this) == 0 ? std::move(_edges) : std::vector<Edge>{};
    }

private:
    // FreeType calls these steps in the order of the contour, with the Flattener as `self`.
    // Returning 0 tells it to go on.
    static int MoveTo(const FT_Vector* to, void* self)
    {
        Of(self)._pen = Of(self).InEms(to);
        return 0;
    }

    static int LineTo(const FT_Vector* to, void* self)
    {
        Of(self).AddLine(Of(self).InEms(to));
        return 0;
    }

    static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* self)
    {
        // Raises the quadratic curve to the same curve as a cubic, whose controls lie two thirds
        // of the way from each end to the single one: from (0, 0) by (3, 3) to (6, 0) gives (2, 2)
        // and (4, 2).
        const Vector2 middle = Of(self).InEms(control);
        const Vector2 end = Of(self).InEms(to);
        Of(self).AddCubic(glm::mix(Of(self)._pen, middle, 2.0f / 3), glm::mix(end, middle, 2.0f / 3), end);
        return 0;
    }

    static int CubicTo(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self)
    {
        Of(self).AddCubic(Of(self).InEms(first), Of(self).InEms(second), Of(self).InEms(to));
        return 0;
    }

    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }
    Vector2 InEms(const FT_Vector* point) const { return Vector2{point->x, point->y} * _emsPerUnit; }

    void AddLine(Vector2 to)
    {
        // Skips pieces without length, such as the closing line of a contour that already ends
        // where it began. The exchange moves the pen and yields its old place as the start.
        if (to != _pen)
            _edges.push_back({std::exchange(_pen, to), to});
    }

    void AddCubic(Vector2 first, Vector2 second, Vector2 end)
    {
        // A chord strays from its curve by at most 3/4 of the bend, over the square of the number of chords.
        const Vector2 start = _pen;
        const float bend =
            std::max(glm::length(start - 2.0f * first + second), glm::length(first - 2.0f * second + end));
        // With a bend of 0.1 and a tolerance of 0.0005 this is the root of 150, rounded up to 13.
        // A straight curve gives 0, and the line after the loop draws it whole. The tolerance must
        // be above zero.
        const int chords = static_cast<int>(std::ceil(std::sqrt(0.75f * bend / _tolerance)));
        for (int chord = 1; chord < chords; ++chord)
        {
            const float t = static_cast<float>(chord) / static_cast<float>(chords);
            const float s = 1 - t;
            AddLine(s * s * s * start + 3 * s * s * t * first + 3 * s * t * t * second + t * t * t * end);
        }
        // Goes to the given end and not to a computed one, so that rounding leaves no gap in the
        // contour.
        AddLine(end);
    }

    float _emsPerUnit;
    float _tolerance;
    Vector2 _pen;
    std::vector<Edge> _edges;
};
}

struct Font::Face
{
    explicit Face(std::span<const std::byte> file) : File{file.begin(), file.end()} {}

    bool OpenOutlines()
    {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            return false;
        // Owned from here on, so the early returns below release it.
        Library.reset(library);

        FT_Face face = nullptr;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(File.data());
        if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(File.size()), 0, &face) != 0)
            return false;
        Outlines.reset(face);
        EmsPerUnit = DivideOrZero(1, face->units_per_EM);
        // Turns away fonts that have only bitmaps or no character map. EmsPerUnit is set by now:
        // 0.001 for a font of 1000 units to the em.
        return FT_IS_SFNT(face) && FT_IS_SCALABLE(face) && face->charmap;
    }

    /// The shaper measures in the font's own units.
    void OpenShaper()
    {
        const Owned<hb_blob_t, hb_blob_destroy> blob{hb_blob_create(reinterpret_cast<const char*>(File.data()),
                                                                    static_cast<unsigned>(File.size()),
                                                                    HB_MEMORY_MODE_READONLY, nullptr, nullptr)};
        // The blob and face handles may go at the end of this function, because the shaper's font
        // holds references of its own.
        const Owned<hb_face_t, hb_face_destroy> face{hb_face_create(blob.get(), 0)};
        Shaper.reset(hb_font_create(face.get()));
    }

    FontMetrics ReadMetrics() const
    {
        const auto* table = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(Outlines.get(), FT_SFNT_OS2));
        constexpr float UsualCapHeight = 0.7f;
        // FreeType gives the descender as negative below the baseline, hence the minus: -200 of
        // 1000 units becomes 0.2. The cap height is missing from fonts without this table or with
        // an old version of it.
        return {Outlines->ascender * EmsPerUnit, -Outlines->descender * EmsPerUnit,
                table && table->sCapHeight > 0 ? table->sCapHeight * EmsPerUnit : UsualCapHeight};
    }

    /// Both libraries read from it for as long as they live.
    std::vector<std::byte> File;
    // Members are destroyed from the last to the first: the face must go before its library, which
    // would otherwise free it too, and File must outlast both.
    Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
    Owned<FT_FaceRec_, FT_Done_Face> Outlines;
    Owned<hb_font_t, hb_font_destroy> Shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};
    std::vector<ShapedGlyph> Shaped;
    float EmsPerUnit = 0;
};

// The atlas is given this font before its face is open, so its constructor must not ask for glyphs
// or metrics.
Font::Font(std::string name, std::span<const std::byte> file)
    : Asset{std::move(name)}, _face{std::make_unique<Face>(file)}, _atlas{std::make_unique<GlyphAtlas>(*this)}
{
    if (!_face->OpenOutlines())
        throw std::runtime_error{fmt::format("The font \"{}\" is damaged", Name())};
    _face->OpenShaper();
    _metrics = _face->ReadMetrics();
}

// Stands here because the unique_ptrs need the whole of Face and GlyphAtlas, which the header only
// declares.
Font::~Font() = default;

std::span<const ShapedGlyph> Font::Shape(std::string_view text) const
{
    hb_buffer_t* buffer = _face->Buffer.get();
    // This also forgets the language and direction, so they are set again for each text.
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    // Left to guess, the shaper would go by the player's locale.
    hb_buffer_set_language(buffer, hb_language_from_string("en", -1));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    // Fills in what is still unset, here the script, and keeps the language and direction from
    // above.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_face->Shaper.get(), buffer, &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    _face->Shaped.clear();
    for (unsigned index = 0; index < count; ++index)
    {
        // After shaping, `codepoint` holds the glyph's number and no longer a character. `cluster`
        // is a byte offset, because the text was added as UTF-8.
        _face->Shaped.push_back({glyphs[index].codepoint, glyphs[index].cluster,
                                 Vector2{places[index].x_offset, places[index].y_offset} * _face->EmsPerUnit,
                                 static_cast<float>(places[index].x_advance) * _face->EmsPerUnit});
    }
    // Points into the face's own list, which the next call overwrites. Though const, this method
    // changes shared state, so calls on one font must not overlap.
    return _face->Shaped;
}

std::vector<Edge> Font::Outline(GlyphId glyph, float tolerance) const
{
    FT_Face face = _face->Outlines.get();
    // Without scaling, the points stay in font units, as EmsPerUnit expects. A blank glyph loads
    // well but has no contours, so it ends up with no edges.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return {};
    return Flattener{_face->EmsPerUnit, tolerance}.Flatten(face->glyph->outline);
}
}
