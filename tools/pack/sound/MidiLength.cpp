#include "pack/sound/MidiLength.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Vasker::Pack
{
namespace
{
constexpr long MetaEvent = 0xff;
constexpr long SystemEvent = 0xf0;
constexpr long ProgramChange = 0xc0;
constexpr long ChannelPressure = 0xd0;
constexpr long SetTempo = 0x51;
constexpr long HighBit = 0x80;

/// Microseconds to the quarter note, by the tick from which they hold.
using Tempos = std::map<long, long>;

class Reader
{
public:
    explicit Reader(std::string_view bytes) : _rest{bytes} {}

    bool IsAtEnd() const { return _rest.empty(); }

    Reader Take(std::size_t size)
    {
        if (size > _rest.size())
            throw std::runtime_error{"abc2midi wrote a broken file"};
        const Reader taken{_rest.substr(0, size)};
        _rest.remove_prefix(size);
        return taken;
    }

    /// The body of the header or of a track.
    Reader Chunk()
    {
        Take(4);
        return Take(Number(4));
    }

    long Number(std::size_t size)
    {
        long value = 0;
        for (const unsigned char byte : Take(size)._rest)
            value = value << 8 | byte;
        return value;
    }

    long VariableNumber()
    {
        long value = 0;
        for (long byte = HighBit; byte & HighBit;)
        {
            byte = Number(1);
            value = value << 7 | (byte & ~HighBit);
        }
        return value;
    }

private:
    std::string_view _rest;
};

/// Gives the tick of the track's end. abc2midi writes every event's status in full.
long ReadTrack(Reader track, Tempos& tempos)
{
    long tick = 0;
    while (!track.IsAtEnd())
    {
        tick += track.VariableNumber();
        const long status = track.Number(1);
        const long kind = status & 0xf0;
        if (kind == SystemEvent)
        {
            const bool isTempo = status == MetaEvent && track.Number(1) == SetTempo;
            Reader data = track.Take(track.VariableNumber());
            if (isTempo)
                tempos[tick] = data.Number(3);
        }
        else
            track.Take(kind == ProgramChange || kind == ChannelPressure ? 1 : 2);
    }
    return tick;
}
}

Engine::Seconds MidiLength(std::string_view midi)
{
    Reader file{midi};
    Reader header = file.Chunk();
    header.Take(4);
    const long ticksPerQuarter = header.Number(2);

    Tempos tempos{{0, 500'000}};
    long end = ReadTrack(file.Chunk(), tempos);

    // The first of several tracks holds only the tempos, and ends far too late when they change.
    if (!file.IsAtEnd())
        end = 0;
    while (!file.IsAtEnd())
        end = std::max(end, ReadTrack(file.Chunk(), tempos));

    // abc2midi ends each track a little late, by less than a thirty-second note.
    end -= end % (ticksPerQuarter / 8);

    double microseconds = 0;
    for (auto tempo = tempos.rbegin(); tempo != tempos.rend(); ++tempo)
    {
        const long start = std::min(tempo->first, end);
        microseconds += static_cast<double>((end - start) * tempo->second) / static_cast<double>(ticksPerQuarter);
        end = start;
    }
    return std::chrono::duration<double, std::micro>{microseconds};
}
}
