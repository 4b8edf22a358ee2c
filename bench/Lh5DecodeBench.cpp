// lh5 decoding speed: our decoder against libarchive's on the same bit stream, about
// 40 MB of schedule-like Windows-1251 text compressed once with our encoder.

#include "base/Cp1251.h"
#include "schedule/Lh5Decoder.h"
#include "weekwriter/Lh5Encoder.h"

#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Measures lh5 decoding speed with Google Benchmark, our decoder against libarchive's, both fed
// the same stream. A fixed-seed generator builds about 40 MB of Windows-1251 schedule text, our
// encoder packs it once, and a hand-built one-entry .lzh archive wraps the packed bytes so
// libarchive can read them. The corpus is built lazily by the first benchmark that asks for it,
// and both decoders are checked against the original text before any timing, so a wrong decoder
// aborts the run instead of being timed.
constexpr std::size_t kTextSize = 40 * 1000 * 1000;

// Setup errors abort the process, so no benchmark ever reports a time for a decoder that gave
// wrong output.
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "Lh5DecodeBench setup: %s\n", what);
    std::abort();
}

std::string cp(const char* utf8) {
    // Every literal passed in is Cyrillic or ASCII text, which the conversion to Windows-1251 is
    // expected to accept.
    return *kanavo::cp1251::fromUtf8(utf8);
}

// Weeks of schedule text for many channels: channel list, day headers and entry lines
// "(06:00 Title" with titles drawn from a word list by a fixed-seed generator.
Bytes scheduleText(std::size_t size) {
    const char* const channelNames[] = {
        "Первый канал", "Россия 1", "НТВ",  "Культура", "СТС",       "ТНТ",
        "Пятый канал",  "Звезда",   "Мир",  "ТВ Центр", "Домашний",  "Рен ТВ",
        "Карусель",     "Матч ТВ",  "Спас", "Ю",        "Россия 24", "Пятница"};
    const char* const words[] = {
        "Новости", "Время",        "Доброе утро",  "Фильм",        "Сериал",         "Погода",
        "Спорт",   "Вести",        "Жить",         "здорово!",     "Поле чудес",     "Мультфильмы",
        "Футбол",  "Концерт",      "Ночной",       "Часть",        "Документальный", "Криминальная",
        "Россия",  "Мир",          "животных",     "Кино",         "Ералаш",         "Смак",
        "Пусть",   "говорят",      "Давай",        "поженимся!",   "Модный",         "приговор",
        "Кто",     "хочет",        "стать",        "миллионером?", "Своя",           "игра",
        "Сегодня", "Чрезвычайное", "происшествие", "Итоги",        "Следствие",      "вели...",
        "Улицы",   "разбитых",     "фонарей",      "Тайны",        "следствия",      "Детектив",
        "Комедия", "Мелодрама",    "Приключения",  "Боевик",       "Хоккей",         "Теннис",
        "Биатлон", "Формула-1"};
    std::vector<std::string> channels;
    std::vector<std::string> vocabulary;
    for (const char* name : channelNames) {
        channels.push_back(cp(name));
    }
    for (const char* word : words) {
        vocabulary.push_back(cp(word));
    }
    const std::string episode = cp("-я серия");
    const std::string closing = cp("601:30 Конец вещания\r\n");

    // A fixed seed makes the text, and so the packed stream and its size, the same on every run.
    std::mt19937 rng(2024);
    std::string text;
    text.reserve(size + 4096);
    while (text.size() < size) {
        text += "[CANALS]\r\n";
        for (std::size_t i = 0; i < channels.size(); ++i) {
            text.append(std::to_string(i)).append(" ").append(channels[i]).append("\r\n");
        }
        text += "[CANALS_END]\r\n";
        for (int day = 0; day < 7; ++day) {
            for (const std::string& channel : channels) {
                text.append("[").append(channel).append(std::to_string(day)).append("]\r\n");
                // Entries run from 06:00 up to but not including minute 1560 (26:00), in random
                // steps of 5 to 120 minutes; the hour is printed modulo 24, so minute 1510 prints
                // as 01:10.
                for (int minute = 6 * 60; minute < 26 * 60;
                     minute += 5 * (1 + static_cast<int>(rng() % 24))) {
                    char start[8];
                    // Each entry line opens with one byte picked from 15 values starting at 0x28,
                    // then "HH:MM " in the buffer of 8 including the terminator.
                    std::snprintf(start, sizeof start, "%c%02d:%02d ", static_cast<char>(0x28 + rng() % 15),
                                  minute / 60 % 24, minute % 60);
                    text += start;
                    const int titleWords = 1 + static_cast<int>(rng() % 4);
                    for (int w = 0; w < titleWords; ++w) {
                        text.append(w ? " " : "").append(vocabulary[rng() % vocabulary.size()]);
                    }
                    if (rng() % 3 == 0) {
                        text.append(" ").append(std::to_string(1 + rng() % 300)).append(episode);
                    }
                    text += "\r\n";
                }
                text += closing;
            }
        }
        text += "[END]\r\n";
    }
    // The last weekly block is cut off at exactly `size` bytes, possibly mid-line; the loop only
    // stops once the text has reached or passed `size`.
    text.resize(size);
    return Bytes(text.begin(), text.end());
}

// Table-driven, least-significant-bit-first CRC-16 starting from 0; the table is rebuilt on each
// call, which only runs during setup.
std::uint16_t crc16(const Bytes& data) {
    std::array<std::uint16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned c = i;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) ? (c >> 1) ^ 0xA001 : c >> 1;
        }
        table[i] = static_cast<std::uint16_t>(c);
    }
    std::uint16_t crc = 0;
    for (const std::uint8_t b : data) {
        crc = static_cast<std::uint16_t>(table[(crc ^ b) & 0xFF] ^ (crc >> 8));
    }
    return crc;
}

// Little-endian 16-bit write; only the low 16 bits of `v` are kept.
void put16(Bytes& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Little-endian 32-bit write of the low 32 bits of `v`.
void put32(Bytes& out, std::size_t v) {
    put16(out, static_cast<unsigned>(v & 0xFFFF));
    put16(out, static_cast<unsigned>(v >> 16));
}

// A one-entry .lzh archive around a raw lh5 stream: a level-2 header with a header-CRC
// and a file-name extension, the data CRC of `original`, then the end mark.
Bytes lzhArchive(const Bytes& packed, const Bytes& original) {
    const std::string name = "week.txt";
    // The name extension counts its type byte, the name and the next-size field: 1 + 8 + 2 = 11.
    const unsigned nameExtension = 1 + static_cast<unsigned>(name.size()) + 2;
    // 26 bytes of fixed level-2 header up to and including the first next-size field, 5 for the
    // header-CRC extension, then the name extension: 26 + 5 + 11 = 42.
    const unsigned headerSize = 26 + 5 + nameExtension;
    Bytes out;
    put16(out, headerSize);
    for (const char c : std::string("-lh5-")) {
        out.push_back(static_cast<std::uint8_t>(c));
    }
    put32(out, packed.size());
    put32(out, original.size());
    put32(out, 0);       // time stamp
    out.push_back(0x20); // reserved
    out.push_back(2);    // header level
    put16(out, crc16(original));
    out.push_back('U'); // operating system
    put16(out, 5);      // first extension: header CRC
    out.push_back(0x00);
    put16(out, 0); // filled in below
    put16(out, nameExtension);
    out.push_back(0x01);
    out.insert(out.end(), name.begin(), name.end());
    put16(out, 0); // no further extension
    // The CRC is taken over the whole header with its CRC field still zero.
    const std::uint16_t headerCrc = crc16(out);
    // Offsets 27 and 28 are the CRC field: 2 size + 5 method + 12 sizes and time + reserved +
    // level + 2 data CRC + OS + 2 next-size + type byte = 27.
    out[27] = static_cast<std::uint8_t>(headerCrc);
    out[28] = static_cast<std::uint8_t>(headerCrc >> 8);
    out.insert(out.end(), packed.begin(), packed.end());
    // A zero header size after the entry ends the archive.
    out.push_back(0);
    return out;
}

// Expands the archive's one entry into `out` (sized to the expected length); false on
// any libarchive error, a wrong entry size, or a CRC warning.
bool libarchiveExpand(const Bytes& archive, Bytes& out) {
    struct archive* a = archive_read_new();
    archive_read_support_format_lha(a);
    bool ok = archive_read_open_memory(a, archive.data(), archive.size()) == ARCHIVE_OK;
    struct archive_entry* entry = nullptr;
    ok = ok && archive_read_next_header(a, &entry) == ARCHIVE_OK;
    // The caller sizes `out` to the text length, so a mismatch here means a wrong header and the
    // read is abandoned.
    ok = ok && archive_entry_size(entry) == static_cast<la_int64_t>(out.size());
    std::size_t done = 0;
    while (ok) {
        const la_ssize_t n = archive_read_data(a, out.data() + done, out.size() - done);
        // A zero-byte read before `out` is full means truncated data.
        if (n < 0 || (n == 0 && done != out.size())) {
            ok = false;
        }
        if (n <= 0) {
            break;
        }
        done += static_cast<std::size_t>(n);
        if (done == out.size()) {
            // A final read reports the CRC check.
            char extra;
            // Only a clean end-of-entry (0) counts; a further byte or a negative status fails the
            // expand.
            ok = archive_read_data(a, &extra, 1) == 0;
            break;
        }
    }
    archive_read_free(a);
    return ok;
}

struct Corpus {
    Bytes text;
    Bytes packed;  // raw lh5 stream
    Bytes archive; // the same stream inside an .lzh archive
};

// The function-local static builds the corpus once, on first use, so generation, encoding and
// verification stay out of every timed loop.
const Corpus& corpus() {
    static const Corpus c = [] {
        Corpus c;
        c.text = scheduleText(kTextSize);
        const auto start = std::chrono::steady_clock::now();
        c.packed = kanavo::lh5Encode(c.text);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::fprintf(
            stderr, "lh5Encode: %zu -> %zu bytes (%.1f%%) in %.2f s\n", c.text.size(), c.packed.size(),
            100.0 * static_cast<double>(c.packed.size()) / static_cast<double>(c.text.size()), seconds);
        c.archive = lzhArchive(c.packed, c.text);

        // Both decoders must reproduce the text exactly before either is timed.
        Bytes ours;
        kanavo::lh5Decode(c.packed, c.text.size(), ours);
        if (ours != c.text) {
            fail("lh5Decode does not reproduce the input");
        }
        Bytes theirs(c.text.size());
        if (!libarchiveExpand(c.archive, theirs) || theirs != c.text) {
            fail("libarchive does not reproduce the input");
        }
        return c;
    }();
    return c;
}

void BM_Lh5Decode(benchmark::State& state) {
    const Corpus& c = corpus();
    Bytes out;
    // Reserving the full length once lets each iteration's clear keep the storage, so allocation
    // stays out of the timing.
    out.reserve(c.text.size());
    for (auto _ : state) {
        out.clear();
        kanavo::lh5Decode(c.packed, c.text.size(), out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    // Throughput is counted in decoded bytes, so both benchmarks report comparable MB/s.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.text.size()));
}

void BM_LibarchiveLh5Decode(benchmark::State& state) {
    const Corpus& c = corpus();
    // libarchiveExpand needs `out` already at the expected length; it is reused across iterations.
    Bytes out(c.text.size());
    for (auto _ : state) {
        // Each iteration times the whole libarchive path: opening the memory archive, reading the
        // header and decoding.
        if (!libarchiveExpand(c.archive, out)) {
            state.SkipWithError("libarchive failed");
            break;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.text.size()));
}

BENCHMARK(BM_Lh5Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibarchiveLh5Decode)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
