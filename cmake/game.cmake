# The game's subsystem libraries, in the order they may call each other.
set(BB_GAME_MODULES "")
macro(bb_game_module name)
  if(EXISTS "${CMAKE_SOURCE_DIR}/${name}")
    bb_module(${name} ${name} ${ARGN})
    list(APPEND BB_GAME_MODULES ${name})
  endif()
endmacro()

# Later subsystems are declared by name in their own folder; earlier ones may call them.
bb_game_module(foundation engine)
