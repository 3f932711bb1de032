# Copies the packages in PACKAGES into OUTPUT, the program's rebuilt with
# one fault that lintian warns of, its synopsis starting with an article:
# the known-bad case of debian-packages.cmake.
file(REMOVE_RECURSE "${OUTPUT}")
file(GLOB packages "${PACKAGES}/*.deb")
file(COPY ${packages} DESTINATION "${OUTPUT}")
file(GLOB program "${OUTPUT}/decimal_*.deb")
set(tree "${OUTPUT}/tree")
execute_process(COMMAND dpkg-deb --raw-extract "${program}" "${tree}" COMMAND_ERROR_IS_FATAL ANY)
file(READ "${tree}/DEBIAN/control" control)
string(REGEX REPLACE "\nDescription: " "\nDescription: A program to " faulty "${control}")
file(WRITE "${tree}/DEBIAN/control" "${faulty}")
execute_process(COMMAND dpkg-deb --build "${tree}" "${program}" OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE "${tree}")
