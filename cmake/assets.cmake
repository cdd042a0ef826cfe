# The shipped databases are built from the SQL text in assets/db, so the repository holds readable
# sources and no binary blobs. Each lands in the generated assets folder under the path the game
# loads it by; a custom target collects them for the libraries that need them at run time.
find_program(BB_SQLITE3 sqlite3 REQUIRED)

set(BB_SHIPPED_DATABASE_FILES "")

# bb_shipped_database(ASSET SOURCE): ${BB_GENERATED_ASSETS_DIR}/ASSET.bytes from the SQL file SOURCE.
# The database is written beside its final name and moved there only when every statement ran, so
# a failed script never leaves a half-built asset that a later build would take as up to date.
function(bb_shipped_database asset source)
  set(out "${BB_GENERATED_ASSETS_DIR}/${asset}.bytes")
  get_filename_component(out_dir "${out}" DIRECTORY)
  add_custom_command(
    OUTPUT "${out}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${out_dir}"
    COMMAND "${CMAKE_COMMAND}" -E rm -f "${out}.tmp"
    COMMAND "${BB_SQLITE3}" -batch -bail "${out}.tmp" ".read '${source}'"
    COMMAND "${CMAKE_COMMAND}" -E rename "${out}.tmp" "${out}"
    DEPENDS "${source}"
    COMMENT "Building the shipped database ${asset}.bytes"
    VERBATIM)
  set(BB_SHIPPED_DATABASE_FILES ${BB_SHIPPED_DATABASE_FILES} "${out}" PARENT_SCOPE)
endfunction()

bb_shipped_database(db/UserDB "${BB_ASSETS_DIR}/db/user_schema.sql")
bb_shipped_database(db/MasterDB "${BB_ASSETS_DIR}/db/master.sql")

add_custom_target(bb_shipped_databases ALL DEPENDS ${BB_SHIPPED_DATABASE_FILES})

# The help pages are drawn from the list in assets/help/pages.txt by a small host tool, with the
# game's own sprites from assets/art. Like the atlas tool it is never built with the sanitizers: the
# font libraries librsvg loads keep caches for the process's life.
file(GLOB_RECURSE BB_HELP_PAGE_ART CONFIGURE_DEPENDS "${BB_ASSETS_DIR}/art/*.svg")
add_executable(bb_make_help_pages "${CMAKE_SOURCE_DIR}/tools/help_pages/make_help_pages.cpp")
target_link_libraries(bb_make_help_pages PRIVATE PkgConfig::RSVG PkgConfig::CAIRO)
target_compile_options(bb_make_help_pages PRIVATE -fno-sanitize=all)
target_link_options(bb_make_help_pages PRIVATE -fno-sanitize=all)
set(BB_HELP_PAGES_STAMP "${CMAKE_BINARY_DIR}/help_pages.stamp")
add_custom_command(
  OUTPUT "${BB_HELP_PAGES_STAMP}"
  COMMAND bb_make_help_pages "${BB_ASSETS_DIR}/help/pages.txt" "${BB_ASSETS_DIR}/art" "${BB_GENERATED_ASSETS_DIR}"
          "${BB_HELP_PAGES_STAMP}"
  DEPENDS bb_make_help_pages "${BB_ASSETS_DIR}/help/pages.txt" ${BB_HELP_PAGE_ART}
  COMMENT "Drawing the help pages"
  VERBATIM)
add_custom_target(bb_help_pages ALL DEPENDS "${BB_HELP_PAGES_STAMP}")

# The sample sound clips are rendered from their text descriptions in assets/sound_clips.
file(GLOB BB_SOUND_DESCRIPTIONS CONFIGURE_DEPENDS "${BB_ASSETS_DIR}/sound_clips/*.txt")
add_executable(bb_make_sounds "${CMAKE_SOURCE_DIR}/tools/sounds/make_sounds.cpp")
target_include_directories(bb_make_sounds PRIVATE "${CMAKE_SOURCE_DIR}")
target_link_libraries(bb_make_sounds PRIVATE engine_media)
set(BB_SOUNDS_STAMP "${CMAKE_BINARY_DIR}/sounds.stamp")
add_custom_command(
  OUTPUT "${BB_SOUNDS_STAMP}"
  COMMAND bb_make_sounds "${BB_ASSETS_DIR}/sound_clips" "${BB_GENERATED_ASSETS_DIR}/Sound" "${BB_SOUNDS_STAMP}"
  DEPENDS bb_make_sounds ${BB_SOUND_DESCRIPTIONS}
  COMMENT "Rendering the sample sound clips"
  VERBATIM)
add_custom_target(bb_sounds ALL DEPENDS "${BB_SOUNDS_STAMP}")
