# cmake -DQUELLE=DATEI -DZIEL=ORDNER -P KopiereWennFehlt.cmake
# Copies a file only when the target folder lacks it: the program writes its own
# configuration there at shut-down, and a rebuild must not overwrite the user's settings.
get_filename_component(name ${QUELLE} NAME)
if(NOT EXISTS ${ZIEL}/${name})
  file(COPY ${QUELLE} DESTINATION ${ZIEL})
endif()
