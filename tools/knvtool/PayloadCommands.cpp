// lh5-decode, lh5-encode and sample: raw payloads and sample weeks.
#include "CommandLine.h"
#include "Commands.h"

#include "SampleWeek.h"
#include "schedule/QuorStreamRoutines.h"
#include "weekwriter/PayloadEncoding.h"
#include "weekwriter/WeeklyFileWriter.h"

#include <memory>

namespace kanavo::knvtool {
namespace {

using Transform = void (*)(MemoryStream&, MemoryStream&);

Command addTransform(CLI::App& app, const char* name, const char* description, Transform transform) {
    auto* command = app.add_subcommand(name, description);
    struct Paths {
        std::string in;
        std::string out;
    };
    auto paths = std::make_shared<Paths>();
    command->add_option("IN", paths->in, "the file to read")->required();
    command->add_option("OUT", paths->out, "the file to write")->required();
    return {command, [paths, transform] {
                MemoryStream source(readFile(paths->in));
                MemoryStream dest;
                transform(source, dest);
                writeFile(paths->out, dest.buffer());
                return 0;
            }};
}

} // namespace

Command addLh5Decode(CLI::App& app) {
    return addTransform(app, "lh5-decode", "a raw payload (size + lh5 stream) to bytes", DecompressStream);
}

Command addLh5Encode(CLI::App& app) {
    return addTransform(app, "lh5-encode", "bytes to a raw payload", CompressStream);
}

Command addSample(CLI::App& app) {
    auto* command = app.add_subcommand("sample", "a sample week with an animated banner");
    struct Options {
        std::string week;
        int channels = 12;
        std::string output;
    };
    auto options = std::make_shared<Options>();
    command->add_option("--week", options->week, "the week's Monday")->type_name("DD.MM.YYYY")->required();
    command->add_option("--channels", options->channels, "how many channels")
        ->capture_default_str()
        ->check(CLI::Range(1, kSampleMaxChannels));
    command->add_option("-o", options->output, "the file to write")->type_name("OUT.knv")->required();
    return {command, [options] {
                const double monday = parseMonday(options->week);
                writeFile(options->output,
                          writeWeeklyFile(monday, makeSampleWeek(monday, options->channels)));
                return 0;
            }};
}

} // namespace kanavo::knvtool
