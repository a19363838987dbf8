#pragma once

#include <string>

class CByteSource;

// The MPEG audio stream (frame walk over MPEG-1, 2 and 2.5, layers I to III) and the ID3v1 or
// ID3v1.1 tag of an MP3 file.
class CMP3Info {
public:
    // Reads a file; an unreadable one leaves both flags false.
    bool Open(const std::string& path);
    void Read(CByteSource& file);

    bool StreamRead() const { return m_streamRead; }
    bool TagPresent() const { return m_tagPresent; }

    const std::string& Title() const { return m_title; }
    const std::string& Artist() const { return m_artist; }
    const std::string& Album() const { return m_album; }
    const std::string& Year() const { return m_year; }
    const std::string& Comment() const { return m_comment; }
    int Track() const { return m_track; }
    int Genre() const { return m_genre; }  // 255 without a tag
    int BitRate() const { return m_bitRate; }  // average, kbit/s
    int SampleRate() const { return m_sampleRate; }  // Hz
    int Seconds() const { return m_seconds; }  // playing time
    int MpegVersion() const { return m_version; }  // 1, 2 or 25 (for 2.5)
    int Layer() const { return m_layer; }

private:
    void ReadStream(CByteSource& file);
    void ReadTag(CByteSource& file);

    bool m_streamRead = false, m_tagPresent = false;
    std::string m_title, m_artist, m_album, m_year, m_comment;
    int m_track = 0, m_genre = 255, m_bitRate = 0, m_sampleRate = 0, m_seconds = 0, m_version = 0, m_layer = 0;
};

// The ID3 name of a genre number 0 to 147; empty for any other.
std::string Id3GenreName(int genre);
