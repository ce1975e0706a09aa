# The Debian package of the calculator, made by CPack from the install rules:
#   cpack -G DEB   (scripts/package.sh does it from a Release build)
# Its dependencies come from the shared libraries the program links.
set(CPACK_PACKAGE_NAME zolk)
set(CPACK_PACKAGE_VENDOR "The ZOLK developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "beam and column calculator: section values, bending, Euler buckling")
set(CPACK_PACKAGE_DESCRIPTION
    "ZOLK checks a hand calculation of one straight, prismatic member of constant cross-section:
the section values of sixteen shapes, the largest bending moment, stress and deflection for
six beam cases, and the Euler critical load for four column cases. Every keystroke updates
the results; a bad entry turns its field red.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zolk)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The ZOLK developers <dev@zolk.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://zolk.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
# zolk_0.2-1_amd64.deb
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

include(CPack)
