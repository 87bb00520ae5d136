# Coefficient tables of the astronomical methods: generated into C++ arrays at build time.
file(GLOB UMW_ASTRO_TSV CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/tabellen/*.tsv)
add_executable(umw_tabellen_generator ${CMAKE_SOURCE_DIR}/tools/tabellen/generator.cpp)
set(UMW_ASTRO_TABELLEN_CPP ${CMAKE_CURRENT_BINARY_DIR}/generiert/AstroTabellen.cpp)
add_custom_command(
  OUTPUT ${UMW_ASTRO_TABELLEN_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generiert
  COMMAND umw_tabellen_generator ${UMW_ASTRO_TABELLEN_CPP} ${UMW_ASTRO_TSV}
  DEPENDS umw_tabellen_generator ${UMW_ASTRO_TSV}
  COMMENT "Erzeuge Koeffiziententabellen"
  VERBATIM)
target_sources(umw_astro PRIVATE ${UMW_ASTRO_TABELLEN_CPP})
