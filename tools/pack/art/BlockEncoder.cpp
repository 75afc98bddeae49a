#include "pack/art/BlockEncoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Vasker::Pack
{
namespace
{
using Engine::BlockSide;
using Engine::PixelFormat;

constexpr int Texels = BlockSide * BlockSide;

/// Any error is smaller than this.
constexpr int Unbounded = 1 << 30;

int Expand5(int code)
{
    return code << 3 | code >> 2;
}

int Expand6(int code)
{
    return code << 2 | code >> 4;
}

/// What the decoder makes of a point `weight` parts of `of` of the way from one end to the other.
int Between(int from, int to, int weight, int of)
{
    return ((of - weight) * from + weight * to + of / 2) / of;
}

/// For each 8-bit value, the code of each field width that comes closest to it, and the pair of codes whose point a
/// third of the way from the first to the second comes closest: a block of one colour is best made of that.
struct Tables
{
    std::array<std::uint8_t, 256> Nearest5;
    std::array<std::uint8_t, 256> Nearest6;
    std::array<std::array<std::uint8_t, 2>, 256> Third5;
    std::array<std::array<std::uint8_t, 2>, 256> Third6;
};

void FillTables(std::array<std::uint8_t, 256>& nearest, std::array<std::array<std::uint8_t, 2>, 256>& third, int codes,
                int (*expand)(int))
{
    for (int value = 0; value < 256; ++value)
    {
        int best = Unbounded;
        for (int code = 0; code < codes; ++code)
        {
            if (const int error = std::abs(expand(code) - value); error < best)
            {
                best = error;
                nearest[value] = static_cast<std::uint8_t>(code);
            }
        }
        best = Unbounded;
        for (int from = 0; from < codes; ++from)
        {
            for (int to = 0; to < codes; ++to)
            {
                // Of equal errors, the pair closest together, which stays closest where a value is only nearly met.
                const int error = std::abs(Between(expand(from), expand(to), 1, 3) - value) * 256 + std::abs(from - to);
                if (error < best)
                {
                    best = error;
                    third[value] = {static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to)};
                }
            }
        }
    }
}

const Tables& TheTables()
{
    static const Tables tables = [] {
        Tables made{};
        FillTables(made.Nearest5, made.Third5, 32, Expand5);
        FillTables(made.Nearest6, made.Third6, 64, Expand6);
        return made;
    }();
    return tables;
}

/// The texels of one block, those beyond the picture's edge weighing nothing.
struct Block
{
    bool IsIn(int texel) const { return Weight[texel] != 0; }

    /// Red, green, blue and alpha, each of all texels, as floats since those are quickest to compare many at once.
    std::array<std::array<float, Texels>, 4> Channel{};
    /// 1, or 0 beyond the edge, where the channels are 0.
    std::array<float, Texels> Weight{};
};

struct EndCodes
{
    std::uint16_t First = 0;
    std::uint16_t Second = 0;
};

std::uint16_t Wide(int r, int g, int b)
{
    return static_cast<std::uint16_t>(r << 11 | g << 5 | b);
}

std::array<int, 3> Decoded(std::uint16_t wide)
{
    return {Expand5(wide >> 11 & 31), Expand6(wide >> 5 & 63), Expand5(wide & 31)};
}

std::uint16_t Quantised(const std::array<float, 3>& color)
{
    const Tables& tables = TheTables();
    const auto byte = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 255.0f) + 0.5f); };
    return Wide(tables.Nearest5[byte(color[0])], tables.Nearest6[byte(color[1])], tables.Nearest5[byte(color[2])]);
}

/// A colour fit: its ends, the step each texel takes and their squared error.
struct ColorFit
{
    EndCodes Ends;
    std::array<std::uint8_t, Texels> Steps{};
    int Error = Unbounded;
};

/// How a fit's steps lie between its ends: with four, the ends and the thirds between them; with three, the ends and
/// the middle.
struct Spacing
{
    int Count;
    /// Of each step, how much of it is the first end.
    std::array<float, 4> OfFirst;
};

constexpr Spacing FourSteps{4, {1, 0, 2.0f / 3, 1.0f / 3}};
constexpr Spacing ThreeSteps{3, {1, 0, 0.5f, 0}};

std::array<std::array<int, 3>, 4> Palette(EndCodes ends, int count)
{
    const std::array<int, 3> a = Decoded(ends.First);
    const std::array<int, 3> b = Decoded(ends.Second);
    std::array<std::array<int, 3>, 4> palette{a, b, {}, {}};
    for (int channel = 0; channel < 3; ++channel)
    {
        if (count == 4)
        {
            palette[2][channel] = Between(a[channel], b[channel], 1, 3);
            palette[3][channel] = Between(a[channel], b[channel], 2, 3);
        }
        else
            palette[2][channel] = Between(a[channel], b[channel], 1, 2);
    }
    return palette;
}

/// The closest step for each texel, given ends.
ColorFit Fit(const Block& block, EndCodes ends, int count)
{
    const auto palette = Palette(ends, count);
    std::array<float, Texels> least;
    least.fill(static_cast<float>(Unbounded));
    std::array<float, Texels> steps{};
    for (int step = 0; step < count; ++step)
    {
        const auto r = static_cast<float>(palette[step][0]);
        const auto g = static_cast<float>(palette[step][1]);
        const auto b = static_cast<float>(palette[step][2]);
        for (int texel = 0; texel < Texels; ++texel)
        {
            const float dr = block.Channel[0][texel] - r;
            const float dg = block.Channel[1][texel] - g;
            const float db = block.Channel[2][texel] - b;
            const float error = dr * dr + dg * dg + db * db;
            // Without branches, so that the texels are compared four or eight at a time.
            const float isCloser = error < least[texel] ? 1.0f : 0.0f;
            steps[texel] += isCloser * (static_cast<float>(step) - steps[texel]);
            least[texel] = std::min(error, least[texel]);
        }
    }
    // Sums of squares of bytes are whole numbers that floats hold exactly.
    float error = 0;
    ColorFit fit{.Ends = ends};
    for (int texel = 0; texel < Texels; ++texel)
    {
        error += least[texel] * block.Weight[texel];
        fit.Steps[texel] = static_cast<std::uint8_t>(steps[texel]);
    }
    fit.Error = static_cast<int>(error);
    return fit;
}

/// The ends that come closest to the texels in the least squares, given the step each takes. False where the steps
/// do not tell the ends apart.
bool Refined(const Block& block, const ColorFit& fit, const Spacing& steps, std::array<float, 3>& first,
             std::array<float, 3>& second)
{
    float aa = 0;
    float ab = 0;
    float bb = 0;
    std::array<float, 3> ax{};
    std::array<float, 3> bx{};
    for (int texel = 0; texel < Texels; ++texel)
    {
        if (!block.IsIn(texel))
            continue;
        const float a = steps.OfFirst[fit.Steps[texel]];
        const float b = 1 - a;
        aa += a * a;
        ab += a * b;
        bb += b * b;
        for (int channel = 0; channel < 3; ++channel)
        {
            ax[channel] += a * block.Channel[channel][texel];
            bx[channel] += b * block.Channel[channel][texel];
        }
    }
    const float determinant = aa * bb - ab * ab;
    if (std::abs(determinant) < 1e-3f)
        return false;
    for (int channel = 0; channel < 3; ++channel)
    {
        first[channel] = (bb * ax[channel] - ab * bx[channel]) / determinant;
        second[channel] = (aa * bx[channel] - ab * ax[channel]) / determinant;
    }
    return true;
}

/// The line through the texels' colours along which they spread the most, and how far along it they reach.
void PrincipalEnds(const Block& block, std::array<float, 3>& first, std::array<float, 3>& second)
{
    std::array<float, 3> mean{};
    int count = 0;
    for (int texel = 0; texel < Texels; ++texel)
    {
        if (!block.IsIn(texel))
            continue;
        ++count;
        for (int channel = 0; channel < 3; ++channel)
            mean[channel] += block.Channel[channel][texel];
    }
    for (float& channel : mean)
        channel /= static_cast<float>(count);

    std::array<float, 6> covariance{}; // rr rg rb gg gb bb
    std::array<float, 3> low{255, 255, 255};
    std::array<float, 3> high{};
    for (int texel = 0; texel < Texels; ++texel)
    {
        if (!block.IsIn(texel))
            continue;
        std::array<float, 3> d{};
        for (int channel = 0; channel < 3; ++channel)
        {
            const auto value = block.Channel[channel][texel];
            d[channel] = value - mean[channel];
            low[channel] = std::min(low[channel], value);
            high[channel] = std::max(high[channel], value);
        }
        covariance[0] += d[0] * d[0];
        covariance[1] += d[0] * d[1];
        covariance[2] += d[0] * d[2];
        covariance[3] += d[1] * d[1];
        covariance[4] += d[1] * d[2];
        covariance[5] += d[2] * d[2];
    }

    // Power iteration from the diagonal of the colours' box, whose sign a gradient shares.
    std::array<float, 3> axis{high[0] - low[0], high[1] - low[1], high[2] - low[2]};
    if (covariance[1] < 0)
        axis[1] = -axis[1];
    if (covariance[2] < 0)
        axis[2] = -axis[2];
    for (int round = 0; round < 8; ++round)
    {
        const std::array<float, 3> next{covariance[0] * axis[0] + covariance[1] * axis[1] + covariance[2] * axis[2],
                                        covariance[1] * axis[0] + covariance[3] * axis[1] + covariance[4] * axis[2],
                                        covariance[2] * axis[0] + covariance[4] * axis[1] + covariance[5] * axis[2]};
        const float largest = std::max({std::abs(next[0]), std::abs(next[1]), std::abs(next[2])});
        if (largest < 1e-6f)
            break;
        axis = {next[0] / largest, next[1] / largest, next[2] / largest};
    }
    const float length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    if (length < 1e-6f)
    {
        first = second = mean;
        return;
    }
    for (float& channel : axis)
        channel /= length;

    float lowest = 0;
    float highest = 0;
    for (int texel = 0; texel < Texels; ++texel)
    {
        if (!block.IsIn(texel))
            continue;
        float along = 0;
        for (int channel = 0; channel < 3; ++channel)
            along += (block.Channel[channel][texel] - mean[channel]) * axis[channel];
        lowest = std::min(lowest, along);
        highest = std::max(highest, along);
    }
    for (int channel = 0; channel < 3; ++channel)
    {
        first[channel] = mean[channel] + highest * axis[channel];
        second[channel] = mean[channel] + lowest * axis[channel];
    }
}

/// Moves each field of each end a step either way while that lowers the error, since the ends that are each closest
/// to where the least squares put them are not always the closest pair.
void Nudge(const Block& block, int count, ColorFit& best)
{
    constexpr std::array<int, 3> Shifts{11, 5, 0};
    constexpr std::array<int, 3> Largest{31, 63, 31};
    for (int pass = 0; pass < 2 && best.Error > 0; ++pass)
    {
        const ColorFit start = best;
        for (int end = 0; end < 2; ++end)
        {
            for (int field = 0; field < 3; ++field)
            {
                for (int direction = -1; direction <= 1; direction += 2)
                {
                    EndCodes ends = start.Ends;
                    std::uint16_t& code = end == 0 ? ends.First : ends.Second;
                    const int value = (code >> Shifts[field] & Largest[field]) + direction;
                    if (value < 0 || value > Largest[field])
                        continue;
                    code = static_cast<std::uint16_t>((code & ~(Largest[field] << Shifts[field])) |
                                                      value << Shifts[field]);
                    if (const ColorFit fit = Fit(block, ends, count); fit.Error < best.Error)
                        best = fit;
                }
            }
        }
        if (best.Error == start.Error)
            break;
    }
}

/// From ends along the principal axis, each round fits the steps to the ends and then the ends to the steps. The
/// ends are not yet nudged.
ColorFit FitColors(const Block& block, const Spacing& steps)
{
    std::array<float, 3> first{};
    std::array<float, 3> second{};
    PrincipalEnds(block, first, second);
    ColorFit best;
    EndCodes previous;
    for (int round = 0; round < 4; ++round)
    {
        const EndCodes ends{Quantised(first), Quantised(second)};
        if (round > 0 && ends.First == previous.First && ends.Second == previous.Second)
            break;
        previous = ends;
        const ColorFit fit = Fit(block, ends, steps.Count);
        if (fit.Error < best.Error)
            best = fit;
        if (best.Error == 0 || !Refined(block, fit, steps, first, second))
            break;
    }
    return best;
}

/// One colour, whether the block has only that or the fit is no worse with it.
ColorFit FitOneColor(const Block& block, const std::array<int, 3>& color)
{
    const Tables& tables = TheTables();
    const auto r = tables.Third5[color[0]];
    const auto g = tables.Third6[color[1]];
    const auto b = tables.Third5[color[2]];
    ColorFit fit{.Ends = {Wide(r[0], g[0], b[0]), Wide(r[1], g[1], b[1])}};
    fit.Steps.fill(2);
    fit.Error = Fit(block, fit.Ends, 4).Error;
    return fit;
}

bool IsOneColor(const Block& block, std::array<int, 3>& color)
{
    int first = 0;
    while (!block.IsIn(first))
        ++first;
    bool isOne = true;
    for (int channel = 0; channel < 3; ++channel)
    {
        color[channel] = static_cast<int>(block.Channel[channel][first]);
        for (int texel = 0; texel < Texels; ++texel)
            isOne &= !block.IsIn(texel) || block.Channel[channel][texel] == block.Channel[channel][first];
    }
    return isOne;
}

/// Eight bytes: the ends little-endian, then two bits a texel. With four steps, the first end must be the greater
/// where the block may also be read as three steps and a clear one; with three, it must not be.
void PutColors(ColorFit fit, int count, std::uint8_t* to)
{
    const bool isSwapped = count == 4 ? fit.Ends.First < fit.Ends.Second : fit.Ends.First > fit.Ends.Second;
    if (isSwapped)
    {
        std::swap(fit.Ends.First, fit.Ends.Second);
        for (std::uint8_t& step : fit.Steps)
            step = count == 4 || step < 2 ? step ^ 1 : step;
    }
    if (fit.Ends.First == fit.Ends.Second)
        fit.Steps.fill(0);
    to[0] = static_cast<std::uint8_t>(fit.Ends.First);
    to[1] = static_cast<std::uint8_t>(fit.Ends.First >> 8);
    to[2] = static_cast<std::uint8_t>(fit.Ends.Second);
    to[3] = static_cast<std::uint8_t>(fit.Ends.Second >> 8);
    for (int row = 0; row < BlockSide; ++row)
    {
        int bits = 0;
        for (int column = 0; column < BlockSide; ++column)
            bits |= fit.Steps[row * BlockSide + column] << (2 * column);
        to[4 + row] = static_cast<std::uint8_t>(bits);
    }
}

/// `withThree` also tries the ends and their middle, which only a block that could be partly clear may be read as.
void EncodeColors(const Block& block, bool withThree, std::uint8_t* to)
{
    std::array<int, 3> color{};
    if (IsOneColor(block, color))
    {
        PutColors(FitOneColor(block, color), 4, to);
        return;
    }
    ColorFit fit = FitColors(block, FourSteps);
    int count = 4;
    if (withThree && fit.Error > 0)
    {
        if (const ColorFit three = FitColors(block, ThreeSteps); three.Error < fit.Error)
        {
            fit = three;
            count = 3;
        }
    }
    // A block already within about 1.4 of each channel on average gains too little from that to be worth its time.
    if (fit.Error > 2 * 3 * Texels)
        Nudge(block, count, fit);
    PutColors(fit, count, to);
}

/// An alpha fit: its ends, the step of each texel and their squared error.
struct AlphaFit
{
    int First = 0;
    int Second = 0;
    std::array<std::uint8_t, Texels> Steps{};
    int Error = Unbounded;
};

AlphaFit FitAlpha(const Block& block, int first, int second)
{
    std::array<int, 8> palette{first, second};
    for (int step = 2; step < 8; ++step)
    {
        palette[step] = first > second ? Between(first, second, step - 1, 7)
                        : step < 6     ? Between(first, second, step - 1, 5)
                                       : (step == 6 ? 0 : 255);
    }
    std::array<float, Texels> least;
    least.fill(static_cast<float>(Unbounded));
    std::array<float, Texels> steps{};
    for (int step = 0; step < 8; ++step)
    {
        const auto value = static_cast<float>(palette[step]);
        for (int texel = 0; texel < Texels; ++texel)
        {
            const float difference = block.Channel[3][texel] - value;
            const float error = difference * difference;
            const float isCloser = error < least[texel] ? 1.0f : 0.0f;
            steps[texel] += isCloser * (static_cast<float>(step) - steps[texel]);
            least[texel] = std::min(error, least[texel]);
        }
    }
    float error = 0;
    AlphaFit fit{.First = first, .Second = second};
    for (int texel = 0; texel < Texels; ++texel)
    {
        error += least[texel] * block.Weight[texel];
        fit.Steps[texel] = static_cast<std::uint8_t>(steps[texel]);
    }
    fit.Error = static_cast<int>(error);
    return fit;
}

/// Eight steps between the least and the most alpha, or, where some texels are clear or opaque, six between the
/// others and those two exactly.
void EncodeAlpha(const Block& block, std::uint8_t* to)
{
    int least = 255;
    int most = 0;
    int leastBetween = 255;
    int mostBetween = 0;
    for (int texel = 0; texel < Texels; ++texel)
    {
        if (!block.IsIn(texel))
            continue;
        const auto alpha = static_cast<int>(block.Channel[3][texel]);
        least = std::min(least, alpha);
        most = std::max(most, alpha);
        if (alpha > 0 && alpha < 255)
        {
            leastBetween = std::min(leastBetween, alpha);
            mostBetween = std::max(mostBetween, alpha);
        }
    }

    AlphaFit fit = least == most ? FitAlpha(block, most, most) : FitAlpha(block, most, least);
    if (fit.Error > 0 && (least == 0 || most == 255) && leastBetween <= mostBetween)
    {
        if (const AlphaFit six = FitAlpha(block, leastBetween, mostBetween); six.Error < fit.Error)
            fit = six;
    }

    to[0] = static_cast<std::uint8_t>(fit.First);
    to[1] = static_cast<std::uint8_t>(fit.Second);
    std::uint64_t bits = 0;
    for (int texel = 0; texel < Texels; ++texel)
        bits |= static_cast<std::uint64_t>(fit.Steps[texel]) << (3 * texel);
    for (int byte = 0; byte < 6; ++byte)
        to[2 + byte] = static_cast<std::uint8_t>(bits >> (8 * byte));
}
}

std::string EncodeBlocks(const Bitmap& level, Engine::PixelFormat format)
{
    if (!Engine::IsBlocks(format))
        throw std::invalid_argument{"That is not a format in blocks"};

    const Engine::Vector2Int size = level.Size();
    const int across = (size.x + BlockSide - 1) / BlockSide;
    const int down = (size.y + BlockSide - 1) / BlockSide;
    const std::size_t blockBytes = Engine::BlockBytes(format);
    std::string encoded(static_cast<std::size_t>(across) * static_cast<std::size_t>(down) * blockBytes, '\0');
    const auto* texels = reinterpret_cast<const std::uint8_t*>(level.Bytes().data());
    auto* to = reinterpret_cast<std::uint8_t*>(encoded.data());

    constexpr std::array<std::uint8_t, 4> nothing{};
    Block block;
    for (int row = 0; row < down; ++row)
    {
        for (int column = 0; column < across; ++column, to += blockBytes)
        {
            for (int y = 0; y < BlockSide; ++y)
            {
                for (int x = 0; x < BlockSide; ++x)
                {
                    const int texel = y * BlockSide + x;
                    const int atX = column * BlockSide + x;
                    const int atY = row * BlockSide + y;
                    const bool isIn = atX < size.x && atY < size.y;
                    block.Weight[texel] = isIn ? 1.0f : 0.0f;
                    const std::uint8_t* from =
                        isIn ? texels + 4 * (static_cast<std::size_t>(atY) * size.x + atX) : nothing.data();
                    for (int channel = 0; channel < 4; ++channel)
                        block.Channel[channel][texel] = from[channel];
                }
            }
            if (format == PixelFormat::OpaqueBlocks)
                EncodeColors(block, true, to);
            else
            {
                // The colour of a clear texel weighs as much as any: it is multiplied by alpha, so whatever it holds
                // is added to what lies behind.
                EncodeAlpha(block, to);
                EncodeColors(block, false, to + 8);
            }
        }
    }
    return encoded;
}
}
