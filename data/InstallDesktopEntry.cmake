# SPDX-FileCopyrightText: 2026 Noxaro developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install`: installs the desktop entry with an Exec line that starts the program
# where this install puts it. Under /usr the program lies on PATH (/usr/games) and is named
# alone; under any other prefix the entry names it by its full path, since a desktop session
# need not have that prefix's bin/ on its PATH.
# In: desktop_source, desktop_built, applications_dir (relative to the prefix or absolute),
# NOXARO_BINDIR and CMAKE_INSTALL_PREFIX.
file(READ "${desktop_source}" entry)
if(NOT NOXARO_BINDIR STREQUAL "games")
  set(program "${CMAKE_INSTALL_PREFIX}/${NOXARO_BINDIR}/noxaro")
  # freedesktop.org's desktop entry format quotes an argument with reserved characters, escaping
  # ", `, $ and \ inside the quotes; the file format then escapes every \ once more.
  if(program MATCHES "[] \t\n\"'\\\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    set(program "\"${program}\"")
  endif()
  string(REPLACE "\\" "\\\\" program "${program}")
  string(REPLACE "\nExec=noxaro\n" "\nExec=${program}\n" entry "${entry}")
endif()
file(WRITE "${desktop_built}" "${entry}")
if(NOT IS_ABSOLUTE "${applications_dir}")
  set(applications_dir "${CMAKE_INSTALL_PREFIX}/${applications_dir}")
endif()
file(INSTALL "${desktop_built}" DESTINATION "${applications_dir}")
