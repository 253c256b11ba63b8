// Message log lines, booking merges and the log's save form.
#include "game/message_log.h"

#include <climits>
#include <string_view>
#include <utility>

#include "core/fields.h"
#include "core/saturate.h"

namespace game {

namespace {

constexpr char kRecordSep = '\x1e';
constexpr char kFieldSep = '\x1f';

// No longer than a line may be, cut before a UTF-8 sequence that would not
// fit whole.
std::string fitted(std::string text) {
    if (text.size() > MessageLog::kMaxTextBytes) {
        std::size_t end = MessageLog::kMaxTextBytes;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) --end;
        text.resize(end);
    }
    return text;
}

// The text as a new line keeps it: no separators, and fitted.
std::string asLine(std::string text) {
    for (char& c : text)
        if (c == kRecordSep || c == kFieldSep) c = ' ';
    return fitted(std::move(text));
}

bool samePolarity(int a, int b) { return (a > 0) == (b > 0); }

}  // namespace

void MessageLog::add(std::string const& text, std::uint32_t colour, int day, float time) {
    if (text.empty()) return;
    // A plain line now stands in front of the last booking's line, so that
    // booking must not be merged into any more.
    hasLast = false;
    entries.push_front(LogEntry{day, time, asLine(text), colour});
    while (entries.size() > kMaxEntries) entries.pop_back();
    ++added_;
    ++revision_;
}

void MessageLog::addBooking(std::string const& label, int amount, std::string const& note, std::uint32_t colour,
                            int day, float time) {
    if (amount == 0) return;
    if (hasLast && !entries.empty() && label == lastLabel && note == lastNote && day == lastDay &&
        time == lastTime && samePolarity(amount, lastAmount)) {
        lastAmount = core::addSaturated(lastAmount, amount);
        entries.front().text = asLine(bookingText(label, lastAmount, note));
        ++revision_;
        return;
    }
    add(bookingText(label, amount, note), colour, day, time);
    lastLabel = label;
    lastNote = note;
    lastAmount = amount;
    lastDay = day;
    lastTime = time;
    hasLast = true;
}

std::string MessageLog::bookingText(std::string const& label, int amount, std::string const& note) {
    long long magnitude = amount < 0 ? -static_cast<long long>(amount) : amount;
    std::string text = amount >= 1 ? "+" : "\u2212";
    text += std::to_string(magnitude);
    text += ' ';
    text += label;
    if (!note.empty()) {
        text += " \u00b7 ";
        text += note;
    }
    return text;
}

void MessageLog::clear() {
    entries.clear();
    hasLast = false;
    ++revision_;
}

std::string MessageLog::serialize() const {
    std::string out;
    out.reserve(entries.size() * 64);
    for (LogEntry const& e : entries) {
        out += core::intField(e.day);
        out += kFieldSep;
        out += core::fixedField(e.time, 4);
        out += kFieldSep;
        out += core::intField(e.colour);
        out += kFieldSep;
        out += e.text;
        out += kRecordSep;
    }
    return out;
}

void MessageLog::deserialize(std::string const& text) {
    entries.clear();
    hasLast = false;
    ++revision_;
    std::size_t pos = 0;
    while (pos < text.size() && entries.size() < kMaxEntries) {
        std::size_t end = text.find(kRecordSep, pos);
        if (end == std::string::npos) end = text.size();
        std::string record = text.substr(pos, end - pos);
        pos = end + 1;

        std::size_t f1 = record.find(kFieldSep);
        if (f1 == std::string::npos) continue;
        std::size_t f2 = record.find(kFieldSep, f1 + 1);
        if (f2 == std::string::npos) continue;
        std::size_t f3 = record.find(kFieldSep, f2 + 1);
        if (f3 == std::string::npos) continue;

        LogEntry e;
        e.text = fitted(record.substr(f3 + 1));
        if (e.text.empty()) continue;
        // A field without a number reads as 0; a number no log line can hold
        // makes the record unreadable.
        std::string_view fields(record);
        int day = 0;
        float time = 0.0f;
        std::uint32_t colour = 0;
        if (core::readInt(fields.substr(0, f1), INT_MIN, INT_MAX, &day) == core::FieldRead::OutOfRange ||
            core::readFloat(fields.substr(f1 + 1, f2 - f1 - 1), 0.0f, 1.0f, &time) == core::FieldRead::OutOfRange ||
            core::readUint32(fields.substr(f2 + 1, f3 - f2 - 1), &colour) == core::FieldRead::OutOfRange)
            continue;
        e.day = day;
        e.time = time;
        e.colour = colour;
        entries.push_back(std::move(e));
    }
}

}  // namespace game
