# cmake --install: program, batch tool, data and help go into one program folder (the program
# reads its data beside itself); bin/ gets links; desktop entry, MIME types and icon go where
# desktops look for them.
include(GNUInstallDirs)
set(UMW_PROGRAMMORDNER ${CMAKE_INSTALL_LIBDIR}/umlaufrechenwerk)
foreach(t umlaufrechenwerk umlaufrechenwerk-batch)
  if(TARGET ${t})
    install(TARGETS ${t} RUNTIME DESTINATION ${UMW_PROGRAMMORDNER})
    install(CODE "
      set(ziel \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
      file(MAKE_DIRECTORY \"\${ziel}\")
      file(CREATE_LINK \"../${UMW_PROGRAMMORDNER}/${t}\" \"\${ziel}/${t}\" SYMBOLIC)
      message(STATUS \"Verknüpfung: \${ziel}/${t}\")")
  endif()
endforeach()
file(GLOB umw_daten LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/data/*)
foreach(e IN LISTS umw_daten)
  if(IS_DIRECTORY ${e})
    install(DIRECTORY ${e} DESTINATION ${UMW_PROGRAMMORDNER})
  else()
    install(FILES ${e} DESTINATION ${UMW_PROGRAMMORDNER})
  endif()
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/desktop/umlaufrechenwerk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/umlaufrechenwerk.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/umlaufrechenwerk.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# Installed straight into a system (no DESTDIR, as a package build uses), the desktop learns the
# types at once: file managers and file dialogs name .umw files "Umlaufrechenwerk-Skript".
install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    find_program(umw_mime_db update-mime-database)
    if(umw_mime_db)
      execute_process(COMMAND \${umw_mime_db} \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/mime\")
    endif()
    find_program(umw_desktop_db update-desktop-database)
    if(umw_desktop_db)
      execute_process(COMMAND \${umw_desktop_db} \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
    endif()
  endif()")
