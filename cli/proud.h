// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's standard streams on plain file descriptors: buffered output whose every write is
// checked, input split into lines of bounded length, and messages on standard error.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/jazyk.h"

namespace zorvilka::cli {

// A read or write that failed; `chyba` is the errno value.
struct ChybaProudu {
  enum class Smer { cteni, zapis } smer;
  int chyba;
};

// The cause of an I/O failure in `jazyk` ("na zařízení není volné místo"); a few causes read
// differently for input and for output ("výstup to neumožňuje").
std::string popisChyby(int chyba, ChybaProudu::Smer smer, Jazyk jazyk = Jazyk::cs);

// Which of descriptors 0..2 (standard input, output, error) were closed when the program started.
using ZavreneProudy = std::array<bool, 3>;

// Makes descriptors 0..2 safe before anything else opens a file: each closed one is opened on
// /dev/null, so that no file the program opens later (Qt's own event descriptor among them) takes
// its number and gets the program's input or output. Returns which were closed; a message to a
// closed standard error then counts as not written.
ZavreneProudy zabezpecProudy();

// The codeset of the locale's characters (LC_ALL, LC_CTYPE, LANG): the system's own for a
// locale it has, else the one its name gives ("uk_UA.KOI8-U"); empty in the C locale and when
// nothing names one. Call after setlocale(LC_CTYPE, "").
std::string kodovaniLokalu();

// From now on standard output (a Vystup made with `prevest`) and the messages are written in
// `kodovani` rather than UTF-8, a character that it lacks as iconv transliterates it, or "?".
// Nothing changes for UTF-8, an empty name or one iconv does not know.
void pisVKodovani(const std::string& kodovani);

// Standard output through a buffer of its own. Throws ChybaProudu when a write fails, EPIPE
// included (the reader has gone away while SIGPIPE is ignored).
class Vystup {
 public:
  // `prevest`: in the codeset of pisVKodovani(); else UTF-8 as written.
  explicit Vystup(int fd, bool prevest = true);
  // The buffer to append to; call hotovo() after each whole record.
  std::string& buffer() { return buffer_; }
  // Writes the buffer out once it is full.
  void hotovo() {
    if (buffer_.size() >= kVelikost) vyprazdni();
  }
  void vyprazdni();

 private:
  static constexpr std::size_t kVelikost = 64 * 1024;
  int fd_;
  bool prevest_;
  std::string buffer_;
};

// One whole message (a line) on standard error, in one write. False when it could not be written.
bool naChybovyVystup(std::string_view zprava);

// The longest input line that is read as a date; a longer one is refused by its number.
inline constexpr std::size_t kNejdelsiRadek = 4096;

// A line of input: its text without the newline, at most kNejdelsiRadek bytes (the start of a
// longer one), its number from 1, and whether it was longer.
struct Radek {
  std::string_view text;
  std::uint64_t cislo;
  bool prilisDlouhy;
};

// Reads `fd` to its end and calls `radek` for each line, a last line without a newline
// included. A UTF-8 byte-order mark at the very start is skipped, and does not count towards the
// first line's length, however the reads split it. `vystup` is flushed whenever
// a read may have to wait, so that a program writing a line at a time gets each answer before it
// writes the next. Memory stays bounded whatever the input. Throws ChybaProudu when a read fails.
void ctiRadky(int fd, Vystup& vystup, const std::function<void(const Radek&)>& radek);

}  // namespace zorvilka::cli
