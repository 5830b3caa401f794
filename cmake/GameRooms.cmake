# The game's rooms (the folders of src/), floor by floor from the ground up.
# A room may include the headers of the rooms on the floors below its own
# and of the engine (platform/), never those of a room beside or above it;
# cmake/RoomCheck.cmake refuses such an include at build time. A new room
# gets its place here before its first file builds.
set(ZUBLY_ROOM_FLOORS
  "state"                        # save files, loadout, vocabulary, shared small pieces
  "sound,rewards,fighters"       # sound content; the ad service; the hero and the bots
  "weapons,ui"                   # guns and shots; one-purpose buttons and panels
  "arena,battle_end,menu"        # the battle's map pieces; banking; the main menu and lucky spin
  "scenes"                       # scene and prefab assembly
  "sim"                          # the battle simulator
  "app")                         # the command line to the running game
