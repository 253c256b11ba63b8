// The player's history of messages: banner texts and one line per change of
// money or items, newest first, with repeated bookings of one moment merged.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace game {

struct LogEntry {
    int day = 0;
    float time = 0.0f;  // fraction 0..1 of the day
    std::string text;   // UTF-8, never holding the bytes 0x1E or 0x1F
    std::uint32_t colour = 0;  // ARGB
};

class MessageLog {
public:
    static constexpr std::size_t kMaxEntries = 1000;
    // The game's messages are a line or two; a longer text is cut to this.
    static constexpr std::size_t kMaxTextBytes = 1000;

    // Newest at the front. Change them only through the members below, which
    // raise revision() for the caches that follow the lines (the message log
    // screen's wrapped lines).
    std::deque<LogEntry> entries;

    // The last booking, remembered so that the next one of the same moment
    // can merge into its line. Only valid while hasLast is set.
    std::string lastLabel;
    std::string lastNote;
    int lastAmount = 0;
    int lastDay = 0;
    float lastTime = 0.0f;
    bool hasLast = false;

    // Puts a line at the front; an empty text adds nothing. The save form's
    // separator bytes 0x1E and 0x1F in the text become blanks, and a text
    // beyond kMaxTextBytes is cut there (before a split character).
    void add(std::string const& text, std::uint32_t colour, int day, float time);

    // Books a change of a counted thing (an item, or "G" for coins). A booking
    // equal in label, note, day and time to the line just booked, and with an
    // amount on the same side of zero, adds to that line instead.
    void addBooking(std::string const& label, int amount, std::string const& note, std::uint32_t colour, int day,
                    float time);

    // "+4 Mehl · gemahlen", "−120 G" (with the minus sign U+2212).
    static std::string bookingText(std::string const& label, int amount, std::string const& note);

    // Empties the log.
    void clear();

    // Raised by every addition, merge, clearing and load: a full log that
    // takes a new line keeps its size, and a merged booking changes a text.
    std::uint64_t revision() const { return revision_; }
    // Lines ever put at the front; the difference between two looks is how
    // many of the front lines are new (a clearing or a load aside).
    std::uint64_t added() const { return added_; }

    // Save form: per entry, newest first, day 0x1F time ("%.4f") 0x1F colour
    // 0x1F text 0x1E.
    std::string serialize() const;
    // Replaces the entries with those of a save form; unreadable records (a
    // day beyond int, a time outside 0..1, a colour beyond 32 bits among
    // them) are skipped, at most kMaxEntries are read, texts cut as add does.
    void deserialize(std::string const& text);

private:
    std::uint64_t revision_ = 0;
    std::uint64_t added_ = 0;
};

}  // namespace game
