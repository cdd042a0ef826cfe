# Which folder may include which: the one list. The game libraries link by it (cmake/game.cmake)
# and tests/include_check runs cmake/check_includes.cmake against it, so an include that points the
# wrong way fails the tests. Every folder may include the engine and itself; the engine includes
# only itself.

# The game folders, in the order they are built.
set(BB_ALL_GAME_FOLDERS foundation storage app puzzle stage stage_tables economy pets online services)

# BB_USES_<folder>: the other game folders its files include, and so the libraries it links.
# A folder may include only game folders, never scenes/, app_main/ or tests/.
set(BB_USES_foundation storage app online services)
set(BB_USES_storage foundation app stage economy pets)
set(BB_USES_app foundation storage puzzle stage economy pets online services)
set(BB_USES_puzzle foundation storage app stage)
set(BB_USES_stage foundation storage app puzzle stage_tables economy pets online services)
set(BB_USES_stage_tables stage)
# The sales are not offered while a friend's room is visited (online's visit flag).
set(BB_USES_economy foundation storage app stage pets online services)
# The dogs play the main manager's sounds and read its atlas list, log, report achievements and
# unlock notices, and fill a visited friend's meter; the room reads whether the banner shift moved
# its layout (services/ads).
set(BB_USES_pets storage foundation app economy online services)
# The ranking screen reads the world mode and its star totals (stage) and the language choice (app).
# The event window hands the chosen stage set to the built-in tables (stage_tables), draws reward
# icons with the grant routine's pictures (economy) and waits for the dog room's tutorial (pets).
set(BB_USES_online foundation storage app stage stage_tables economy pets services)
# The screenshot's share log reports the stars of the normal mode (WorldManager, stage). The
# video-ad button grants its reward through the one grant routine and shows its icon (economy).
set(BB_USES_services foundation storage app stage economy)

# The folders above the game, each with the folders it may include besides the engine and itself.
set(BB_USES_scenes ${BB_ALL_GAME_FOLDERS})
set(BB_USES_app_main ${BB_ALL_GAME_FOLDERS} scenes)
# The fuzz targets also read the executable's command line, its own input from outside.
set(BB_USES_fuzz ${BB_ALL_GAME_FOLDERS} app_main)
# The benchmarks build the run-long objects as "Start" does, and drive the board through the test
# harness (tests/puzzle/board_harness); the tests also run the command line of app_main.
set(BB_USES_bench ${BB_ALL_GAME_FOLDERS} scenes tests)
set(BB_USES_tests ${BB_ALL_GAME_FOLDERS} scenes app_main)
