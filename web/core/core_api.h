#pragma once

// The core as plain C functions over byte buffers: what the WebAssembly module exports to the
// page, and what the native differential driver calls, so both run the very same code.
//
// Texts go in through four input slots (UTF-8 bytes, any content): the caller asks a slot for
// room of n bytes, writes them there, then runs a command. Answers come back as bytes in one
// output buffer that stays valid until the next call.

#include <cstddef>
#include <cstdint>

#include "core_interface.h"

extern "C" {

// Room for `size` bytes of the text of `slot` (an AircoilSlot); the text is exactly these bytes.
char* aircoil_input(int slot, std::size_t size);

// The output buffer of the last answer.
const char* aircoil_output();
std::size_t aircoil_output_size();

// 計算 over the first three slots: 1 with the output "inductance\tlength", or 0 when refused.
int aircoil_calculate();

// サーチ over all four slots: starts a new search, replacing any earlier one.
void aircoil_search_start();
// The next line: -1 when there is none; otherwise the line's column (0 for none) with its pieces
// joined by tabs in the output (empty for a blank line).
int aircoil_search_next();
// An AircoilSearchStatus: running, completed, or stopped on a step that cannot be computed.
int aircoil_search_status();
// The latest row's numbers as `aircoil search --tsv` writes them, no line break, in the output:
// 1 right after aircoil_search_next gave a row, else 0 (and an empty output).
int aircoil_search_row_tsv();
// The chart of the rows aircoil_search_next has given since the search started, as a drawing of
// `width` × `height` logical pixels, in the output (see scene_text.h); its words in English
// when `english` is 1, else in Japanese.
void aircoil_search_chart(double width, double height, int english);
// The first line of that tab-separated form, no line break, in the output.
void aircoil_search_tsv_header();

// readNumber over the first slot.
double aircoil_read_number();
// formatNumber with one of the five patterns (an AircoilPattern): 1 with the text in the
// output, 0 when the value has none.
int aircoil_format_number(int pattern, double value);
}
