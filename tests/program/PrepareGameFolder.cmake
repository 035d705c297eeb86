# Makes a fresh game folder for the end-to-end run: a copy of the generated data set with the
# game's executable in it. Run as: cmake -DDATA=<data set> -DGAME=<folder> -DEXE=<game> -P ...
file(REMOVE_RECURSE "${GAME}")
file(COPY "${DATA}/" DESTINATION "${GAME}")
file(COPY "${EXE}" DESTINATION "${GAME}")
