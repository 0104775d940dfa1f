# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The compressed changelog and the manual pages in each language, and where they are installed.

find_program(ZORVILKA_HELP2MAN help2man REQUIRED)
find_program(ZORVILKA_GZIP gzip REQUIRED)

# The changelog and the manual pages, compressed as Debian wants them: gzip -9, no name or time.
set(ZORVILKA_CHANGELOG_GZ ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${ZORVILKA_CHANGELOG_GZ}
                   COMMAND ${ZORVILKA_GZIP} -9nc ${ZORVILKA_CHANGELOG} > ${ZORVILKA_CHANGELOG_GZ}
                   DEPENDS ${ZORVILKA_CHANGELOG} VERBATIM)

# Manual pages by help2man from each program's own --help and --version, with what they lack
# (input, exit statuses, files, examples) from man/*.h2m, in each language. help2man runs each
# program through a link to man/usage-for-help2man.sh, by name on PATH, so that the usage line
# shows the name and not the build folder, and in the page's locale, so that the program speaks
# the page's language; the date is the release's. man/nadpisy.cmake then puts help2man's English
# headings and header into Czech or Slovak.
#
# Czech, the programs' own language and what they speak in the C locale, is the untranslated
# page in man1; English and Slovak are translations in en/man1 and sk/man1, where man finds them
# for an en_* or sk_* locale (or LANGUAGE), as Debian's policy places translated pages.
set(ZORVILKA_MANPAGES)
set(links ${CMAKE_CURRENT_BINARY_DIR}/help2man)
file(MAKE_DIRECTORY ${links})
foreach(program zorvilka zorvilka-cli)
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/man/usage-for-help2man.sh ${links}/${program}
       SYMBOLIC)
endforeach()
set(jazyky cs en sk)
set(lokaly cs_CZ.UTF-8 en_US.UTF-8 sk_SK.UTF-8)
set(slozky man1 en/man1 sk/man1)
foreach(jazyk lokal slozka IN ZIP_LISTS jazyky lokaly slozky)
  set(pages)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/man/${jazyk})
  file(MAKE_DIRECTORY ${dir})
  foreach(program zorvilka zorvilka-cli)
    configure_file(man/${program}.${jazyk}.h2m.in ${dir}/${program}.h2m @ONLY)
    set(page ${dir}/${program}.1)
    add_custom_command(
      OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E env "PATH=$<TARGET_FILE_DIR:${program}>:$ENV{PATH}"
              SOURCE_DATE_EPOCH=${ZORVILKA_RELEASE_TIMESTAMP} ZORVILKA_LOKAL=${lokal}
              ${ZORVILKA_HELP2MAN} --no-info --locale=C.UTF-8 --section=1
              --include=${dir}/${program}.h2m
              --include=${CMAKE_CURRENT_SOURCE_DIR}/man/common.${jazyk}.h2m --output=${page}
              ${links}/${program}
      COMMAND ${CMAKE_COMMAND} -DSTRANKA=${page} -DJAZYK=${jazyk} -P
              ${CMAKE_CURRENT_SOURCE_DIR}/man/nadpisy.cmake
      COMMAND ${ZORVILKA_GZIP} -9nf ${page}
      DEPENDS ${program} ${dir}/${program}.h2m man/common.${jazyk}.h2m man/usage-for-help2man.sh
              man/nadpisy.cmake
      VERBATIM)
    list(APPEND pages ${page}.gz)
  endforeach()
  install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/${slozka})
  list(APPEND ZORVILKA_MANPAGES ${pages})
endforeach()
add_custom_target(zorvilka_docs ALL DEPENDS ${ZORVILKA_CHANGELOG_GZ} ${ZORVILKA_MANPAGES})
install(FILES ${ZORVILKA_COPYRIGHT} ${ZORVILKA_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})
