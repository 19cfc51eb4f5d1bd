# The Debian package: what `cmake --install` puts under the prefix, with the
# Debian packages the program needs at run time. dpkg-shlibdeps finds the
# libraries' packages; the rest are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velm)
set(CPACK_PACKAGE_VENDOR "the VELM developers")
set(CPACK_PACKAGE_CONTACT "the VELM developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${VELM_SUMMARY}")
set(CPACK_PACKAGE_DESCRIPTION
    "VELM keeps the books of a small business, one account per tax year: twelve\n"
    "month ledgers, a business-use sheet and four statement sheets. It suggests\n"
    "ledger codes, checks entries, generates and prints statements, and edits\n"
    "any sheet as a full spreadsheet. The vts tool prints and converts sheet files.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The desktop's window plugin and the fonts the sheets' faces map to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
