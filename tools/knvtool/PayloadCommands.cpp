// lh5-decode, lh5-encode and sample: raw payloads and sample weeks.
#include "CommandLine.h"
#include "Commands.h"

#include "SampleWeek.h"
#include "schedule/QuorStreamRoutines.h"
#include "weekwriter/PayloadEncoding.h"
#include "weekwriter/WeeklyFileWriter.h"

namespace kanavo::knvtool {
namespace {

// The whole input is held in memory and the whole output written at once. If the transform throws,
// writeFile is never reached and no output file is written.
int transformFile(const TransformPaths& paths, void (*transform)(MemoryStream&, MemoryStream&)) {
    MemoryStream source(readFile(paths.in));
    MemoryStream dest;
    transform(source, dest);
    writeFile(paths.out, dest.buffer());
    return 0;
}

} // namespace

int runLh5Decode(const TransformPaths& paths) {
    return transformFile(paths, DecompressStream);
}

int runLh5Encode(const TransformPaths& paths) {
    return transformFile(paths, CompressStream);
}

// parseMonday refuses any day but a Monday before anything is built, so a bad --week leaves no
// file behind.
int runSample(const SampleOptions& options) {
    const double monday = parseMonday(options.week);
    writeFile(options.output, writeWeeklyFile(monday, makeSampleWeek(monday, options.channels)));
    return 0;
}

} // namespace kanavo::knvtool
