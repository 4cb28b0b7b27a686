#pragma once
// How the game's file readers see bytes: 8-bit lines (LF or CRLF ends) in Windows-1251.
#include "platform/TextCodec.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <string_view>

inline QStringList ansiLinesOf(const std::uint8_t* data, std::size_t size)
{
    QStringList lines;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.append(fromAnsi(line));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return lines;
}
