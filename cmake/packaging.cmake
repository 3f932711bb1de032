set(CPACK_PACKAGE_NAME decimal)
set(CPACK_PACKAGE_VENDOR "The decimal authors")
set(CPACK_PACKAGE_CONTACT "The decimal authors <decimal@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "int_to_decimal turns a signed 32-bit integer into its decimal text without
allocating: the text is built in one static 12-byte area whose first byte
holds a minus sign, so a negative result starts one byte earlier.
.
This package holds the static library libdecimal with its header, CMake
package and pkg-config module, the manual int_to_decimal(3), and the
program decimal, which prints -345678910 and exits with status 10.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB TGZ)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The data archive inside the .deb, compressed as dpkg-deb does by default.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
