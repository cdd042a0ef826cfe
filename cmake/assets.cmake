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
