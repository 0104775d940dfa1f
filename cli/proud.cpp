// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The tool's standard streams on plain file descriptors.
#include "cli/proud.h"

#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "cli/texty.h"

namespace zorvilka::cli {

namespace {

// The causes that a full disk, a closed descriptor or a wrong kind of input give: for input and
// for output where they read differently, else the same for both.
struct PopisChyby {
  int chyba;
  TextNastroje text;
  TextNastroje proVystup;
};
constexpr PopisChyby kPopisyChyb[] = {
    {ENOSPC, TextNastroje::chybaEnospc, TextNastroje::chybaEnospc},
    {EDQUOT, TextNastroje::chybaEdquot, TextNastroje::chybaEdquot},
    {EFBIG, TextNastroje::chybaEfbig, TextNastroje::chybaEfbig},
    {EIO, TextNastroje::chybaEio, TextNastroje::chybaEio},
    {EISDIR, TextNastroje::chybaEisdir, TextNastroje::chybaEisdir},
    {EBADF, TextNastroje::chybaEbadf, TextNastroje::chybaEbadfVystup},
    {EACCES, TextNastroje::chybaEacces, TextNastroje::chybaEacces},
    {EPERM, TextNastroje::chybaEperm, TextNastroje::chybaEperm},
    {EINVAL, TextNastroje::chybaEinval, TextNastroje::chybaEinvalVystup},
    {ENXIO, TextNastroje::chybaEnxio, TextNastroje::chybaEnxio},
    {ENOMEM, TextNastroje::chybaEnomem, TextNastroje::chybaEnomem},
    {EROFS, TextNastroje::chybaErofs, TextNastroje::chybaErofs},
    {ECONNRESET, TextNastroje::chybaEconnreset, TextNastroje::chybaEconnreset},
    {EPIPE, TextNastroje::chybaEpipe, TextNastroje::chybaEpipe},
};

// Waits until `fd`, opened non-blocking by whoever started the tool, is ready.
void pockej(int fd, short udalost) {
  pollfd p{fd, udalost, 0};
  while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
}

// Writes all of `t` to `fd`; the errno value of a failure, or 0.
int zapisVse(int fd, std::string_view t) {
  while (!t.empty()) {
    const ssize_t n = ::write(fd, t.data(), t.size());
    if (n >= 0) {
      t.remove_prefix(static_cast<std::size_t>(n));
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pockej(fd, POLLOUT);
    } else if (errno != EINTR) {
      return errno;
    }
  }
  return 0;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The conversion from UTF-8 into the locale's codeset, or none.
iconv_t prevod = reinterpret_cast<iconv_t>(-1);

// `t` in the locale's codeset (pisVKodovani); as it is without a conversion. A byte that is not
// UTF-8 (from an echoed input) becomes "?".
std::string prevedeny(std::string_view t) {
  if (prevod == reinterpret_cast<iconv_t>(-1) || t.empty()) return std::string(t);
  std::string ven(t.size() * 2 + 16, '\0');
  char* vstup = const_cast<char*>(t.data());
  std::size_t zbyva = t.size();
  char* kam = ven.data();
  std::size_t misto = ven.size();
  ::iconv(prevod, nullptr, nullptr, nullptr, nullptr);
  while (zbyva > 0) {
    if (::iconv(prevod, &vstup, &zbyva, &kam, &misto) != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) {
      const std::size_t hotovo = static_cast<std::size_t>(kam - ven.data());
      ven.resize(ven.size() * 2);
      kam = ven.data() + hotovo;
      misto = ven.size() - hotovo;
    } else if (misto > 0) {  // EILSEQ or EINVAL: a byte that starts no character it can read
      *kam++ = '?';
      --misto;
      ++vstup;
      --zbyva;
    }
  }
  ::iconv(prevod, nullptr, nullptr, &kam, &misto);
  ven.resize(static_cast<std::size_t>(kam - ven.data()));
  return ven;
}

// "UTF-8", "utf8" and "UTF8" alike.
bool jeUtf8(std::string_view kodovani) {
  std::string k;
  for (const char c : kodovani)
    if (c != '-' && c != '_')
      k.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return k == "utf8";
}

// Whether standard error was closed at start: messages to it are then not written.
bool chybovyVystupZavren = false;

}  // namespace

ZavreneProudy zabezpecProudy() {
  ZavreneProudy zavrene{};
  for (int fd = 0; fd < 3; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    zavrene[static_cast<std::size_t>(fd)] = true;
    // The lowest free descriptor, which is `fd`, since those below it are open now.
    ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
  }
  chybovyVystupZavren = zavrene[STDERR_FILENO];
  return zavrene;
}

std::string kodovaniLokalu() {
  const char* lokal = std::setlocale(LC_CTYPE, nullptr);
  if (lokal != nullptr && std::strcmp(lokal, "C") != 0 && std::strcmp(lokal, "POSIX") != 0)
    return ::nl_langinfo(CODESET);
  // A locale the system lacks: the codeset its name gives.
  std::string_view nazev;
  for (const char* promenna : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* hodnota = std::getenv(promenna);
    if (hodnota != nullptr && *hodnota != '\0') {
      nazev = hodnota;
      break;
    }
  }
  const std::size_t tecka = nazev.find('.');
  if (nazev == "C" || nazev == "POSIX" || tecka == std::string_view::npos) return {};
  return std::string(nazev.substr(tecka + 1, nazev.find('@') == std::string_view::npos
                                                 ? std::string_view::npos
                                                 : nazev.find('@') - tecka - 1));
}

void pisVKodovani(const std::string& kodovani) {
  if (kodovani.empty() || jeUtf8(kodovani)) return;
  prevod = ::iconv_open((kodovani + "//TRANSLIT").c_str(), "UTF-8");
}

std::string popisChyby(int chyba, ChybaProudu::Smer smer, Jazyk jazyk) {
  for (const PopisChyby& p : kPopisyChyb)
    if (p.chyba == chyba)
      return std::string(text(smer == ChybaProudu::Smer::zapis ? p.proVystup : p.text, jazyk));
  return text(TextNastroje::systemovaChyba, jazyk, {std::to_string(chyba), std::strerror(chyba)});
}

Vystup::Vystup(int fd, bool prevest) : fd_(fd), prevest_(prevest) {
  buffer_.reserve(2 * kVelikost);
}

void Vystup::vyprazdni() {
  // Written as it is where the locale's codeset is UTF-8 (no conversion): no copy of the buffer.
  const bool prevadet = prevest_ && prevod != reinterpret_cast<iconv_t>(-1);
  const int chyba = prevadet ? zapisVse(fd_, prevedeny(buffer_)) : zapisVse(fd_, buffer_);
  buffer_.clear();
  if (chyba != 0) throw ChybaProudu{ChybaProudu::Smer::zapis, chyba};
}

bool naChybovyVystup(std::string_view zprava) {
  return zapisVse(STDERR_FILENO, prevedeny(zprava)) == 0 && !chybovyVystupZavren;
}

void ctiRadky(int fd, Vystup& vystup, const std::function<void(const Radek&)>& radek) {
  constexpr std::size_t kBlok = 64 * 1024;
  const auto blok = std::make_unique<std::array<char, kBlok>>();
  // The first bytes, held until they show whether they are a byte-order mark: a slow writer may
  // send them in pieces.
  std::string zacatek;
  bool zacatekRozhodnut = false;
  // A line that spans two reads, held up to kNejdelsiRadek bytes.
  std::string kus;
  kus.reserve(kNejdelsiRadek);
  bool kusPrilisDlouhy = false;
  std::uint64_t cislo = 1;

  const auto predej = [&](std::string_view text, bool prilisDlouhy) {
    radek(
        Radek{text.substr(0, kNejdelsiRadek), cislo, prilisDlouhy || text.size() > kNejdelsiRadek});
    ++cislo;
  };
  const auto pridejKeKusu = [&](std::string_view cast) {
    const std::size_t misto = kNejdelsiRadek - kus.size();
    if (cast.size() > misto) kusPrilisDlouhy = true;
    kus.append(cast.substr(0, misto));
  };
  const auto rozdel = [&](std::string_view zbytek) {
    while (!zbytek.empty()) {
      const auto konec = zbytek.find('\n');
      if (konec == zbytek.npos) {
        pridejKeKusu(zbytek);
        break;
      }
      const std::string_view cast = zbytek.substr(0, konec);
      zbytek.remove_prefix(konec + 1);
      if (kus.empty() && !kusPrilisDlouhy) {
        predej(cast, false);
      } else {
        pridejKeKusu(cast);
        predej(kus, kusPrilisDlouhy);
        kus.clear();
        kusPrilisDlouhy = false;
      }
    }
  };

  for (;;) {
    vystup.vyprazdni();
    const ssize_t n = ::read(fd, blok->data(), blok->size());
    if (n < 0) {
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pockej(fd, POLLIN);
      } else if (errno != EINTR) {
        throw ChybaProudu{ChybaProudu::Smer::cteni, errno};
      }
      continue;
    }
    if (n == 0) break;
    std::string_view data(blok->data(), static_cast<std::size_t>(n));
    if (!zacatekRozhodnut) {
      const std::size_t k = std::min(data.size(), kBom.size() - zacatek.size());
      zacatek.append(data.substr(0, k));
      data.remove_prefix(k);
      if (zacatek.size() < kBom.size() && kBom.starts_with(zacatek)) continue;
      zacatekRozhodnut = true;
      if (zacatek != kBom) rozdel(zacatek);
    }
    rozdel(data);
  }
  // Input that ended within what might have been a mark.
  if (!zacatekRozhodnut) rozdel(zacatek);
  if (!kus.empty() || kusPrilisDlouhy) predej(kus, kusPrilisDlouhy);
}

}  // namespace zorvilka::cli
