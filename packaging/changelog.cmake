# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The release history: the version check, the maintainer, the metainfo's releases.

# packaging/changelog, in Debian's format, is the one history of releases: its newest entry must
# name this project's version, its author is the package's maintainer, and it fills in the
# metainfo's release list and the manual pages' date.
find_program(ZORVILKA_DPKG_PARSECHANGELOG dpkg-parsechangelog REQUIRED)
set(ZORVILKA_CHANGELOG ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZORVILKA_CHANGELOG})

# One field of the changelog entry `offset` entries below the newest.
function(zorvilka_changelog_field offset field out)
  execute_process(COMMAND ${ZORVILKA_DPKG_PARSECHANGELOG} -l ${ZORVILKA_CHANGELOG}
                          --offset ${offset} --count 1 -S ${field}
                  OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

zorvilka_changelog_field(0 Version ZORVILKA_CHANGELOG_VERSION)
if(NOT ZORVILKA_CHANGELOG_VERSION STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog's newest entry is ${ZORVILKA_CHANGELOG_VERSION}, the "
                      "project is ${PROJECT_VERSION}: add an entry for this release")
endif()
zorvilka_changelog_field(0 Maintainer ZORVILKA_MAINTAINER)
zorvilka_changelog_field(0 Timestamp ZORVILKA_RELEASE_TIMESTAMP)

# The metainfo's <release> elements, one for each changelog entry, its items as a list.
set(ZORVILKA_RELEASES "")
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
foreach(offset RANGE 0 999)
  zorvilka_changelog_field(${offset} Version version)
  if(version STREQUAL "")
    break()
  endif()
  zorvilka_changelog_field(${offset} Date date)
  if(NOT date MATCHES "^[A-Za-z]+, ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    message(FATAL_ERROR "packaging/changelog: unreadable date \"${date}\" of ${version}")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  list(FIND months ${CMAKE_MATCH_2} month)
  string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
  math(EXPR month "${month} + 1")
  string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
  set(iso_date ${year}-${month}-${day})

  # The items: "  * text" starts one, deeper-indented lines go on with it.
  zorvilka_changelog_field(${offset} Changes changes)
  string(REPLACE "&" "&amp;" changes "${changes}")
  string(REPLACE "<" "&lt;" changes "${changes}")
  string(REPLACE ">" "&gt;" changes "${changes}")
  # A list of lines, with the text's own semicolons kept aside meanwhile.
  string(ASCII 26 semicolon)
  string(REPLACE ";" "${semicolon}" changes "${changes}")
  string(REPLACE "\n" ";" lines "${changes}")
  set(items "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^  \\* (.*)$")
      if(NOT items STREQUAL "")
        string(APPEND items "</li>\n")
      endif()
      string(APPEND items "          <li>${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    +(.*)$" AND NOT items STREQUAL "")
      string(APPEND items " ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(items STREQUAL "")
    message(FATAL_ERROR "packaging/changelog: the entry for ${version} lists no change")
  endif()
  string(REPLACE "${semicolon}" ";" items "${items}")
  string(APPEND ZORVILKA_RELEASES
         "    <release version=\"${version}\" date=\"${iso_date}\">\n"
         "      <description>\n        <ul>\n${items}</li>\n        </ul>\n"
         "      </description>\n    </release>\n")
endforeach()
string(REGEX REPLACE "\n$" "" ZORVILKA_RELEASES "${ZORVILKA_RELEASES}")
