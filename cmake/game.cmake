# The game's subsystem libraries. Each links the engine and the game folders its files include, as
# cmake/dependencies.cmake lists them (a later subsystem is called through the names it declares,
# so a link may point to a later folder); a folder that does not exist yet is left out.
include(cmake/assets.cmake)
include(cmake/dependencies.cmake)

set(BB_GAME_MODULES "")
foreach(name ${BB_ALL_GAME_FOLDERS})
  if(EXISTS "${CMAKE_SOURCE_DIR}/${name}")
    set(_deps engine)
    foreach(dep ${BB_USES_${name}})
      if(EXISTS "${CMAKE_SOURCE_DIR}/${dep}")
        list(APPEND _deps ${dep})
      endif()
    endforeach()
    bb_module(${name} ${name} ${_deps})
    # The modules call each other both ways: repeat the cycle enough for a static link to resolve.
    set_property(TARGET ${name} PROPERTY LINK_INTERFACE_MULTIPLICITY 4)
    list(APPEND BB_GAME_MODULES ${name})
  endif()
endforeach()

# The storage library opens the shipped databases at run time; its encrypted stores use OpenSSL.
if(TARGET storage)
  add_dependencies(storage bb_shipped_databases)
  target_link_libraries(storage PUBLIC OpenSSL::Crypto)
endif()

# The foundation's dormant certificate check reads certificates with OpenSSL.
if(TARGET foundation)
  target_link_libraries(foundation PUBLIC OpenSSL::Crypto)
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
