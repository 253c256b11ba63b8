// The message log's save form: any text reads without harm into at most
// 1000 entries, and what it reads writes back the same after one round. A
// line added with any text survives the save form (separators as blanks).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "game/message_log.h"

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    std::string const input = fuzz::text(data, size);

    game::MessageLog log;
    log.deserialize(input);
    fuzz::check(log.entries.size() <= game::MessageLog::kMaxEntries, "more entries than the log keeps");
    std::string first = log.serialize();
    game::MessageLog again;
    again.deserialize(first);
    std::string second = again.serialize();
    fuzz::check(first == second, "the log's save form changed on a second round", first + "\n---\n" + second);

    // Two bookings of one moment merge into one line; their amounts come
    // from the input's first eight bytes, any int.
    std::uint32_t raw[2] = {};
    for (std::size_t i = 0; i < 8 && i < size; ++i) raw[i / 4] = raw[i / 4] << 8 | data[i];
    log.addBooking("Holz", static_cast<int>(raw[0]), "gefunden", 0xff00ff00u, 3, 0.25f);
    log.addBooking("Holz", static_cast<int>(raw[1]), "gefunden", 0xff00ff00u, 3, 0.25f);

    game::MessageLog one;
    one.add(input, 0xff102030u, 12, 0.5f);
    game::MessageLog read;
    read.deserialize(one.serialize());
    fuzz::check(read.entries.size() == one.entries.size(), "an added line did not come back");
    if (!one.entries.empty()) {
        fuzz::check(read.entries[0].text == one.entries[0].text, "an added line came back changed",
                    one.entries[0].text + "\n---\n" + read.entries[0].text);
        fuzz::check(read.entries[0].day == 12 && read.entries[0].colour == 0xff102030u, "day or colour changed");
    }
    return 0;
}
