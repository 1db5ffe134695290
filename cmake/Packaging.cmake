# SPDX-FileCopyrightText: 2026 Noxaro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (./dev package). Debian wants the licence and a changelog beside the
# documentation; the changelog's one entry is the release named in the AppStream metadata.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/copyright CONTENT [[
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Noxaro
Upstream-Contact: ZORVAN
Source: @NOXARO_HOMEPAGE@

Files: *
Copyright: 2026 Noxaro developers
License: GPL-3+

Files: usr/share/metainfo/*
Copyright: 2026 Noxaro developers
License: CC0-1.0

License: GPL-3+
 This program is free software: you can redistribute it and/or modify it under the terms of
 the GNU General Public License as published by the Free Software Foundation, either version 3
 of the License, or (at your option) any later version.
 .
 On Debian systems, the complete text of the GNU General Public License version 3 can be found
 in "/usr/share/common-licenses/GPL-3".

License: CC0-1.0
 On Debian systems, the complete text of the Creative Commons CC0 1.0 Universal licence can be
 found in "/usr/share/common-licenses/CC0-1.0".
]] @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

file(STRINGS ${PROJECT_SOURCE_DIR}/data/${NOXARO_APP_ID}.metainfo.xml release_line
     REGEX "<release version=\"[^\"]+\" date=\"[0-9-]+\"" LIMIT_COUNT 1)
string(REGEX REPLACE ".*date=\"([0-9-]+)\".*" "\\1" release_date "${release_line}")
execute_process(COMMAND date -u -R -d "${release_date}" OUTPUT_VARIABLE release_date
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog CONTENT [[
noxaro (@PROJECT_VERSION@) unstable; urgency=medium

  * Noxaro @PROJECT_VERSION_MAJOR@.@PROJECT_VERSION_MINOR@.

 -- ZORVAN  @release_date@
]] @ONLY)
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND ${GZIP_COMMAND} -9 -n -c ${CMAKE_CURRENT_BINARY_DIR}/changelog > ${changelog_gz}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(noxaro_changelog ALL DEPENDS ${changelog_gz})
install(FILES ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME noxaro)
set(CPACK_PACKAGE_VENDOR ZORVAN)
set(CPACK_PACKAGE_CONTACT ZORVAN)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "noughts and crosses against the computer")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The install scripts see the real prefix, /usr, and choose games/ by it.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ZORVAN)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${NOXARO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Noxaro is a small game of noughts and crosses against the computer, in a
compact window that stays above the others. Play X and move first, or play O
and let the computer open. The computer plays by fixed opening plans or at
random, and the game keeps count of the games won, lost and played.

The program is in German.")
# The Qt packages that dpkg-shlibdeps cannot see: the SVG and platform plug-ins load at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6core6, libqt6gui6, libqt6widgets6, libqt6svg6, qt6-qpa-plugins")
# The panels are laid out for Liberation Sans; Qt's own texts come in German from the catalogues.
string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
