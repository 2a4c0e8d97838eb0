#pragma once
// The line-based text assets of the second generation (slogans, special prices): one entry a line,
// lines ended by CR or CR LF. The game and the content generator's check read them the same way.
#include <string>
#include <string_view>
#include <vector>

/// The lines of `text`, each trimmed of surrounding white space. With a carriage return anywhere,
/// line feeds are dropped and lines end at carriage returns; a text with line feeds only (an editor
/// that saved it so) ends its lines at them instead of becoming one line. One line end after the
/// last line does not make an empty last line.
std::vector<std::string> SplitTextLines(std::string_view text);

/// `text` without the white space around it.
std::string_view TrimSpace(std::string_view text);

/// `text` as a whole decimal integer (an optional minus sign, digits, nothing else); false for
/// anything else, a number beyond int included.
bool ParseWholeInt(std::string_view text, int& value);
