# SPDX-FileCopyrightText: 2026 Zorvilka contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's tests, run by CTest from the program's own build: the WebAssembly engine
# against zorvilka-cli over every date, the built site's files and size, and the page in
# headless Chromium. They need the web build and its test tools first: scripts/web.sh --build
# --tests (scripts/test.sh runs it).
include(${PROJECT_SOURCE_DIR}/cmake/slozky.cmake)
zorvilka_slozka(web slozka)
set(ZORVILKA_WEB_BUILD ${slozka} CACHE PATH "The web page's build folder")
zorvilka_slozka(web-pseudo slozka)
set(ZORVILKA_WEB_PSEUDO ${slozka} CACHE PATH "The web page's build with the pseudo-language")
find_program(ZORVILKA_NODE node)
if(NOT ZORVILKA_NODE)
  message(STATUS "No Node.js: the web page's tests are left out")
  return()
endif()

set(web_prostredi
    ZORVILKA_CLI=$<TARGET_FILE:zorvilka-cli> ZORVILKA_ENGINE=${ZORVILKA_WEB_BUILD}
    ZORVILKA_SITE=${ZORVILKA_WEB_BUILD}/site)
# The page's browser tests by job (tests/stranka-*.test.mjs, over tests/stranka.mjs).
set(stranka stranka-cteni stranka-akce stranka-pristupnost stranka-vzhled stranka-jazyky
            stranka-prvni stranka-volani stranka-dvojice)
foreach(test parity site serve ${stranka} offline)
  add_test(NAME web_${test}
           COMMAND ${ZORVILKA_NODE} --test ${PROJECT_SOURCE_DIR}/web/tests/${test}.test.mjs
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/web)
  set_tests_properties(web_${test} PROPERTIES ENVIRONMENT "${web_prostredi}")
endforeach()
# The page in the pseudo-language, from its own build.
add_test(NAME web_pseudo
         COMMAND ${ZORVILKA_NODE} --test ${PROJECT_SOURCE_DIR}/web/tests/pseudo.test.mjs
         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/web)
set_tests_properties(web_pseudo PROPERTIES ENVIRONMENT
                     "ZORVILKA_ENGINE=${ZORVILKA_WEB_PSEUDO};ZORVILKA_SITE=${ZORVILKA_WEB_PSEUDO}/site"
                     TIMEOUT 300)
# The hosting note's settings served by Debian's nginx and Apache, each test starting its own
# (tests/hostitele.mjs): what they send for every file, and a first visit, offline use and new
# releases through them (the tests of offline.test.mjs that a host's answers bear on).
foreach(hostitel nginx apache)
  add_test(NAME web_hosting-${hostitel}
           COMMAND ${ZORVILKA_NODE} --test ${PROJECT_SOURCE_DIR}/web/tests/hosting.test.mjs
                   ${PROJECT_SOURCE_DIR}/web/tests/offline.test.mjs
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/web)
  set_tests_properties(web_hosting-${hostitel} PROPERTIES
    ENVIRONMENT "${web_prostredi};ZORVILKA_HOSTITEL=${hostitel};ZORVILKA_HOSTING=${ZORVILKA_WEB_BUILD}/HOSTING.txt"
    TIMEOUT 300 COST 1000)
endforeach()
# Each browser test has its own browser, profile and server port, so they run side by side with
# the rest of the suite.
list(TRANSFORM stranka PREPEND web_ OUTPUT_VARIABLE web_stranka)
# The longest tests of the suite: started first, so that the short ones fill in around them rather
# than one of these running alone at the end.
set_tests_properties(${web_stranka} web_offline PROPERTIES TIMEOUT 600 COST 1000)
