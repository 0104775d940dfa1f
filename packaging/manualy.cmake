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
# (input, exit statuses, files, examples) from man/*.h2m, in each language. The include files are
# Czech, the programs' own language; po/preklady.py translates them from the PO files. help2man
# runs each program through a link to man/usage-for-help2man.sh, both by name on PATH (help2man
# runs it through the shell, where a folder's path with a space would split), so that the usage
# line shows the name and not the build folder, and in the page's language, so that the program
# speaks it; the date is the release's. po/preklady.py then puts help2man's English
# headings and header into the page's language.
#
# Czech, what the programs speak in the C locale, is the untranslated page in man1; every other
# language of po/LINGUAS is a translation in <code>/man1, where man finds it for that locale (or
# LANGUAGE), as Debian's policy places translated pages.
set(ZORVILKA_MANPAGES)
set(links ${CMAKE_CURRENT_BINARY_DIR}/help2man)
file(MAKE_DIRECTORY ${links})
foreach(program zorvilka zorvilka-cli)
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/man/usage-for-help2man.sh ${links}/${program}
       SYMBOLIC)
endforeach()
set(preklady ${ZORVILKA_PO}/preklady.py)
foreach(jazyk cs ${ZORVILKA_JAZYKY})
  set(pages)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/man/${jazyk})
  file(MAKE_DIRECTORY ${dir})
  # The include files in this language: each page's own and the common end.
  foreach(zdroj zorvilka zorvilka-cli common)
    add_custom_command(
      OUTPUT ${dir}/${zdroj}.h2m
      COMMAND ${ZORVILKA_PYTHON} ${preklady} manual ${ZORVILKA_PO} ${jazyk}
              ${CMAKE_CURRENT_SOURCE_DIR}/man/${zdroj}.h2m ${dir}/${zdroj}.h2m
              --set=ZORVILKA_APP_ID=${ZORVILKA_APP_ID} --set=JAZYK=${jazyk}
      DEPENDS ${ZORVILKA_PO_ZDROJE} ${CMAKE_CURRENT_SOURCE_DIR}/man/${zdroj}.h2m
      VERBATIM)
  endforeach()
  foreach(program zorvilka zorvilka-cli)
    set(page ${dir}/${program}.1)
    add_custom_command(
      OUTPUT ${page}.gz
      COMMAND ${CMAKE_COMMAND} -E env "PATH=${links}:$ENV{PATH}"
              "ZORVILKA_SLOZKA=$<TARGET_FILE_DIR:${program}>"
              SOURCE_DATE_EPOCH=${ZORVILKA_RELEASE_TIMESTAMP} ZORVILKA_LOKAL=${jazyk}.UTF-8
              ${ZORVILKA_HELP2MAN} --no-info --locale=C.UTF-8 --section=1
              --include=${dir}/${program}.h2m --include=${dir}/common.h2m
              --output=${page} ${program}
      COMMAND ${ZORVILKA_PYTHON} ${preklady} nadpisy ${ZORVILKA_PO} ${jazyk} ${page}
      COMMAND ${ZORVILKA_GZIP} -9nf ${page}
      DEPENDS ${program} ${dir}/${program}.h2m ${dir}/common.h2m man/usage-for-help2man.sh
              ${preklady}
      VERBATIM)
    list(APPEND pages ${page}.gz)
  endforeach()
  if(jazyk STREQUAL "cs")
    set(slozka man1)
  else()
    set(slozka ${jazyk}/man1)
  endif()
  install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/${slozka})
  list(APPEND ZORVILKA_MANPAGES ${pages})
endforeach()
add_custom_target(zorvilka_docs ALL DEPENDS ${ZORVILKA_CHANGELOG_GZ} ${ZORVILKA_MANPAGES})
install(FILES ${ZORVILKA_COPYRIGHT} ${ZORVILKA_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DOCDIR})
