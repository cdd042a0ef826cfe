# The pictures are SVG text under assets/art/<sheet>/<sprite>.svg; the build rasterises each sheet
# into <build>/assets/art/<sheet>.png and its index <sheet>.json with a small host tool, so the
# repository holds no binary pictures. The engine loads every sheet it finds there at start.
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)

add_executable(bb_make_atlas "${CMAKE_SOURCE_DIR}/tools/atlas/make_atlas.cpp")
target_link_libraries(bb_make_atlas PRIVATE PkgConfig::RSVG PkgConfig::CAIRO nlohmann_json::nlohmann_json)
# A host tool, never built with the sanitizers: the font libraries librsvg loads keep caches for the
# process's life, which the leak checker would report as the tool failing.
target_compile_options(bb_make_atlas PRIVATE -fno-sanitize=all)
target_link_options(bb_make_atlas PRIVATE -fno-sanitize=all)

# bb_art_sheets(TARGET SOURCE_DIR OUT_DIR): one atlas per folder of SOURCE_DIR, in OUT_DIR, built
# by the custom target TARGET (part of ALL).
function(bb_art_sheets target source_dir out_dir)
  file(GLOB sheets LIST_DIRECTORIES true CONFIGURE_DEPENDS "${source_dir}/*")
  set(outputs "")
  foreach(sheet_dir ${sheets})
    if(NOT IS_DIRECTORY "${sheet_dir}")
      continue()
    endif()
    get_filename_component(sheet "${sheet_dir}" NAME)
    file(GLOB svgs CONFIGURE_DEPENDS "${sheet_dir}/*.svg")
    if(NOT svgs)
      continue()
    endif()
    add_custom_command(
      OUTPUT "${out_dir}/${sheet}.png" "${out_dir}/${sheet}.json"
      COMMAND bb_make_atlas "${sheet_dir}" "${out_dir}/${sheet}.png" "${out_dir}/${sheet}.json"
      DEPENDS bb_make_atlas ${svgs}
      COMMENT "Drawing the picture sheet ${sheet}"
      VERBATIM)
    list(APPEND outputs "${out_dir}/${sheet}.png" "${out_dir}/${sheet}.json")
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()

bb_art_sheets(bb_art "${BB_ASSETS_DIR}/art" "${BB_GENERATED_ASSETS_DIR}/art")
