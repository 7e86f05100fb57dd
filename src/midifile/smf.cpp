// Standard MIDI File reader. Every length is checked against the bytes left before it is used.
#include "midifile/smf.h"

#include <fmt/format.h>

#include <cstddef>

namespace stickwise::midifile {
namespace {

// Turns the bytes of a Standard MIDI File into a File in one forward pass. parse_file checks the
// header chunk, decodes the timing, then walks the chunks and gives each MTrk body to a new
// TrackReader. The reader moves one cursor, pos_, through its chunk; its helpers return false on
// bad input and read() turns that into an error. The first error ends the parse, so no partial
// File comes back. The reader holds the whole file's view, so offsets in messages count from the
// file's start.
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kHeaderDataBytes = 6;

// The caller must have checked that pos + 3 is inside the view. Each char goes through uint8_t
// first because char may be signed, and a byte such as 0x80 would then set all the higher bits. 00
// 00 01 E0 gives 480.
uint32_t read_be32(std::string_view bytes, std::size_t pos)
{
    return static_cast<uint32_t>(static_cast<uint8_t>(bytes[pos])) << 24 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[pos + 1])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[pos + 2])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(bytes[pos + 3]));
}

uint16_t read_be16(std::string_view bytes, std::size_t pos)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(bytes[pos]) << 8 | static_cast<uint8_t>(bytes[pos + 1]));
}

// Number of data bytes after a channel status byte.
int channel_data_bytes(uint8_t status)
{
    // The low four bits are the channel, so 0xC5 masks to 0xC0 and takes one byte.
    const uint8_t high = status & 0xF0;
    return (high == 0xC0 || high == 0xD0) ? 1 : 2;
}

EventKind channel_kind(uint8_t status)
{
    // read() passes only 0x80 to 0xEF, so the default case stands for 0xE0 alone.
    switch (status & 0xF0) {
    case 0x80: return EventKind::NoteOff;
    case 0x90: return EventKind::NoteOn;
    case 0xA0: return EventKind::PolyPressure;
    case 0xB0: return EventKind::ControlChange;
    case 0xC0: return EventKind::ProgramChange;
    case 0xD0: return EventKind::ChannelPressure;
    default: return EventKind::PitchBend;
    }
}

// Reads the events of one track chunk; the bytes it may touch end at `end_`.
class TrackReader {
public:
    TrackReader(std::string_view bytes, std::size_t begin, std::size_t end, std::size_t track_number)
        : bytes_(bytes), pos_(begin), end_(end), track_number_(track_number)
    {
    }

    Result<Track> read()
    {
        Track track;
        track.events.reserve((end_ - pos_) / 4);
        // 0 can mean "none yet" because a stored status is at least 0x80.
        uint8_t running_status = 0;
        while (pos_ < end_) {
            Event event;
            if (!read_number(event.delta_ticks)) return fail("track ends inside a delta time");
            if (pos_ >= end_) return fail("track ends after a delta time");

            uint8_t status = byte_at(pos_);
            if (status >= 0x80) {
                ++pos_;
            } else if (running_status == 0) {
                return fail(fmt::format("data byte 0x{:02X} without a running status", status));
            } else {
                // pos_ stays on this byte so that read_data_byte takes it as data1. After 90 26
                // 64, the bytes 60 26 00 are a delta of 96 and another note-on for key 38, with
                // velocity 0.
                status = running_status;
            }

            if (status < 0xF0) {
                // Running status carries over meta and system exclusive events too, as many
                // writers expect, although the standard cancels it there.
                running_status = status;
                event.kind = channel_kind(status);
                event.channel = status & 0x0F;
                const int count = channel_data_bytes(status);
                if (!read_data_byte(event.data1)) return data_failure();
                if (count == 2 && !read_data_byte(event.data2)) return data_failure();
            } else if (status == 0xFF) {
                if (pos_ >= end_) return fail("track ends inside a meta event");
                const uint8_t type = byte_at(pos_++);
                uint32_t length = 0;
                if (!read_number(length)) return fail("track ends inside a meta event's length");
                // pos_ is at most end_ here, so the unsigned subtraction cannot wrap. Comparing
                // pos_ + length instead could overflow where size_t has 32 bits.
                if (length > end_ - pos_) return fail(fmt::format("meta event of {} bytes runs past the track's end", length));
                const std::string_view data = bytes_.substr(pos_, length);
                pos_ += length;
                // Leaving before push_back means the end marker is not stored and its delta is
                // dropped. A chunk without the marker ends normally when pos_ reaches end_.
                if (type == 0x2F) break;  // end of track: anything after it is not part of the track
                if (type == 0x03) {
                    event.kind = EventKind::TrackName;
                    event.text.assign(data);
                } else if (type == 0x51) {
                    // Bytes after the third are ignored. 07 A1 20 gives 500000 microseconds per
                    // quarter note, or 120 quarter notes a minute.
                    if (data.size() < 3) return fail(fmt::format("tempo event of {} bytes", data.size()));
                    event.kind = EventKind::Tempo;
                    event.us_per_quarter = static_cast<uint32_t>(static_cast<uint8_t>(data[0])) << 16 |
                                           static_cast<uint32_t>(static_cast<uint8_t>(data[1])) << 8 |
                                           static_cast<uint32_t>(static_cast<uint8_t>(data[2]));
                } else {
                    event.kind = EventKind::OtherMeta;
                    event.meta_type = type;
                }
            } else if (status == 0xF0 || status == 0xF7) {
                uint32_t length = 0;
                if (!read_number(length)) return fail("track ends inside a system exclusive length");
                if (length > end_ - pos_) return fail(fmt::format("system exclusive event of {} bytes runs past the track's end", length));
                // The payload is not kept, but the event is, so that its delta still counts
                // towards the events after it.
                pos_ += length;
                event.kind = EventKind::SysEx;
            } else {
                // Steps back onto the status byte so that the offset in the message points at it.
                --pos_;
                return fail(fmt::format("unexpected status byte 0x{:02X}", status));
            }
            track.events.push_back(std::move(event));
        }
        return track;
    }

private:
    uint8_t byte_at(std::size_t pos) const { return static_cast<uint8_t>(bytes_[pos]); }

    // A variable-length number of at most four bytes, as the standard allows.
    bool read_number(uint32_t& value)
    {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            if (pos_ >= end_) return false;
            const uint8_t b = byte_at(pos_++);
            // Seven bits per byte, highest first: 81 48 gives 1 << 7 | 0x48 = 200. Four bytes
            // reach at most 0x0FFFFFFF, so value cannot overflow.
            value = value << 7 | (b & 0x7F);
            if ((b & 0x80) == 0) return true;
        }
        // The callers take false to mean that the track ended; this flag lets fail() replace their
        // text.
        too_long_ = true;
        return false;
    }

    // Leaves pos_ on a byte with its high bit set, because data_failure() looks at it again to
    // tell that case from the end of the track.
    bool read_data_byte(uint8_t& value)
    {
        if (pos_ >= end_) return false;
        value = byte_at(pos_);
        if (value >= 0x80) return false;
        ++pos_;
        return true;
    }

    Err<std::string> data_failure() const
    {
        if (pos_ >= end_) return fail("track ends inside a channel message");
        return fail(fmt::format("status byte 0x{:02X} where a data byte belongs", byte_at(pos_)));
    }

    Err<std::string> fail(std::string_view what) const
    {
        if (too_long_) what = "variable-length number longer than four bytes";
        return make_error(fmt::format("malformed midi: {} in track {} at byte {}", what, track_number_, pos_));
    }

    std::string_view bytes_;
    std::size_t pos_;
    std::size_t end_;
    std::size_t track_number_;
    bool too_long_ = false;
};

}  // namespace

Result<File> parse_file(std::string_view bytes)
{
    if (bytes.size() < kChunkHeaderBytes || bytes.substr(0, 4) != "MThd")
        return make_error("invalid midi: the file does not begin with an MThd header");
    const uint32_t header_length = read_be32(bytes, 4);
    if (header_length < kHeaderDataBytes)
        return make_error(fmt::format("invalid midi: header of {} bytes, at least 6 expected", header_length));
    // Together with the minimum of 6, this puts bytes 8 to 13 inside the file for the three reads
    // below.
    if (header_length > bytes.size() - kChunkHeaderBytes)
        return make_error("malformed midi: the header runs past the end of the file");

    File file;
    file.format = read_be16(bytes, 8);
    if (file.format > 2) return make_error(fmt::format("invalid midi: unknown file format {}", file.format));
    const uint16_t track_count = read_be16(bytes, 10);
    const uint16_t division = read_be16(bytes, 12);
    // A division of 0xE728 has the high byte 0xE7, which is -25, so 25 frames per second; the low
    // byte 0x28 gives 40 ticks per frame.
    if (division & 0x8000) {
        file.timing.time_code = true;
        // The high byte is the negated frame rate in two's complement.
        file.timing.frames_per_second = static_cast<uint8_t>(-static_cast<int8_t>(division >> 8));
        file.timing.ticks_per_frame = static_cast<uint8_t>(division & 0xFF);
    } else {
        file.timing.ticks_per_quarter = division;
    }

    std::size_t pos = kChunkHeaderBytes + header_length;
    file.tracks.reserve(track_count);
    // Counts tracks, not chunks, so a skipped chunk does not use up a place. Chunks after the last
    // announced track are not looked at, and a count of 0 gives a File without tracks.
    while (file.tracks.size() < track_count) {
        if (bytes.size() - pos < kChunkHeaderBytes)
            return make_error(fmt::format("malformed midi: the file ends before track {} of {}",
                                          file.tracks.size() + 1, track_count));
        const std::string_view id = bytes.substr(pos, 4);
        const uint32_t length = read_be32(bytes, pos + 4);
        const std::size_t begin = pos + kChunkHeaderBytes;
        if (length > bytes.size() - begin)
            return make_error(fmt::format("malformed midi: chunk of {} bytes at byte {} runs past the end of the file",
                                          length, pos));
        if (id == "MTrk") {
            auto track = TrackReader(bytes, begin, begin + length, file.tracks.size() + 1).read();
            if (!track.ok()) return make_error(std::move(track).error());
            file.tracks.push_back(std::move(track).value());
        }
        // Chunks of unknown kinds are skipped, as the standard asks.
        pos = begin + length;
    }
    return file;
}

}  // namespace stickwise::midifile
