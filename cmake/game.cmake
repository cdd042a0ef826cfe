# The game's subsystem libraries. A subsystem may call a later one through the names the later one
# declares, so links can go both ways; a folder that does not exist yet is left out.
include(cmake/assets.cmake)

set(BB_GAME_MODULES "")
set(BB_ALL_GAME_FOLDERS foundation storage app puzzle stage stage_tables economy pets online services)

macro(bb_game_module name)
  if(EXISTS "${CMAKE_SOURCE_DIR}/${name}")
    set(_deps engine)
    foreach(dep ${ARGN})
      if(EXISTS "${CMAKE_SOURCE_DIR}/${dep}")
        list(APPEND _deps ${dep})
      endif()
    endforeach()
    bb_module(${name} ${name} ${_deps})
    # The modules call each other both ways: repeat the cycle enough for a static link to resolve.
    set_property(TARGET ${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
    list(APPEND BB_GAME_MODULES ${name})
  endif()
endmacro()

bb_game_module(foundation storage app stage online services)
bb_game_module(storage foundation app stage economy pets online)
bb_game_module(app foundation storage stage economy pets online services)
bb_game_module(puzzle foundation storage app stage pets)
bb_game_module(stage foundation storage app puzzle stage_tables online)
bb_game_module(stage_tables foundation stage)
bb_game_module(economy foundation storage app stage)
bb_game_module(pets foundation storage app economy)
bb_game_module(online foundation storage app stage economy pets)
bb_game_module(services foundation storage app stage economy pets)

# The storage library opens the shipped databases at run time; its encrypted stores use OpenSSL.
if(TARGET storage)
  add_dependencies(storage bb_shipped_databases)
  target_link_libraries(storage PUBLIC OpenSSL::Crypto)
endif()

# The help book shows the sample help pages drawn at build time.
if(TARGET app)
  add_dependencies(app bb_help_pages)
endif()

# Developer device identifiers (comma-separated) whose runs count as a debug user; none by default.
set(BURROWBAY_DEBUG_DEVICE_IDS "" CACHE STRING "Developer device identifiers, comma-separated")
if(TARGET stage)
  target_compile_definitions(stage PRIVATE "BURROWBAY_DEBUG_DEVICE_IDS=\"${BURROWBAY_DEBUG_DEVICE_IDS}\"")
endif()
