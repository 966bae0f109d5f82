#pragma once

#include <string>
#include <vector>

// The process's arguments after the program's name, in UTF-8; one entry per
// argument, an empty one for an argument that does not convert.
std::vector<std::string> CommandLineArgumentsUtf8();

// UTF-16 to UTF-8; empty for no text and for text that does not convert.
std::string ToUtf8(const wchar_t* text);
