/*
 * Has the sox program make a tone and reads the Ogg bytes from its output.
 */
#include "Tone.h"

#include <fmt/core.h>

#include <cstdio>
#include <memory>

namespace Vasker::Engine
{
std::string Tone(int hertz, Seconds length, int sampleRate)
{
    const std::string command = fmt::format("sox -R -r {} -c 2 -n -t ogg -C 8 - synth {} sine {} vol {}", sampleRate,
                                            length.count(), hertz, ToneLevel);
    const std::unique_ptr<std::FILE, decltype(&pclose)> sox{popen(command.c_str(), "r"), pclose};
    std::string bytes;
    // An int, because EOF must differ from the byte 0xFF.
    for (int byte = 0; (byte = std::fgetc(sox.get())) != EOF;)
        bytes.push_back(static_cast<char>(byte));
    return bytes;
}
}
