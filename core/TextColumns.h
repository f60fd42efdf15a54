// Text for a terminal of 80 columns in any language: a character of the East Asian wide ranges
// takes two columns, and a line may break between two of them as well as at a space, since
// Chinese and Japanese put no spaces between words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The columns UTF-8 `text` takes on a terminal.
std::size_t DisplayWidth(std::string_view text);

// A run a line may not be broken in: narrow characters up to a space or a wide character, or
// one wide character with the closing marks after it (、。」).
struct TTextPiece {
    std::string Text;
    std::size_t Width = 0;    // in columns
    bool SpaceBefore = false; // a space parts it from the piece before
};
std::vector<TTextPiece> TextPieces(std::string_view text);

// `text` broken into lines of at most `width` columns where it may break; a run that cannot be
// broken (a path, a long option) stands alone on a line of its own, whole.
std::vector<std::string> WrappedLines(std::string_view text, std::size_t width);
// The same with lines after the first of `laterWidth` columns, for lines set in below it.
std::vector<std::string> WrappedLines(std::string_view text, std::size_t firstWidth,
                                      std::size_t laterWidth);

// `text` followed by spaces up to `width` columns.
std::string PaddedTo(std::string text, std::size_t width);
