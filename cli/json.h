// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A reading as one line of JSON, byte for byte what QJsonDocument writes for the same object
// in compact form, written with plain string building.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/stav.h"

namespace zorvilka::cli {

class JsonRadky {
 public:
  // Appends the reading in `s` with its age `vek` to `ven` as one JSON object and a newline.
  // Keys in QJsonObject's order (alphabetical), numbers as JSON numbers.
  void pripoj(std::string& ven, const Stav& s, std::int32_t vek);

 private:
  // `t` as a JSON string with its quotes, escaped by Qt's JSON once per text. The engine's
  // texts are constant literals, so each is looked up by where it lies (and its content checked,
  // which costs a few bytes' comparison).
  const std::string& retezec(std::string_view t);

  struct Klic {
    const char* data;
    std::size_t delka;
    bool operator==(const Klic&) const = default;
  };
  struct HashKlice {
    std::size_t operator()(const Klic& k) const noexcept {
      return std::hash<const void*>()(k.data) ^ k.delka;
    }
  };
  struct Retezec {
    std::string zdroj;
    std::string json;
  };
  std::unordered_map<Klic, Retezec, HashKlice> retezce_;
};

}  // namespace zorvilka::cli
