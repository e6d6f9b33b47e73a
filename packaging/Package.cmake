# The Debian package, built by scripts/package with cpack -G DEB.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cardtsuzuri)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "カード綴 開発チーム")
set(CPACK_PACKAGE_CONTACT "カード綴 開発チーム <${CARDTSUZURI_MAIL}>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Install into the staging folder through DESTDIR, so that the install rules
# see the prefix the files will have (/usr) and not the staging folder; the
# prefix is the package's whatever the tree was configured with, so that the
# tree the tests ran on is the one packaged.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CARDTSUZURI_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${CARDTSUZURI_WEB})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word book of flash cards shown as an open book")
# CPack indents the lines and marks the empty one as Debian's control file wants.
set(CPACK_PACKAGE_DESCRIPTION "カード綴 (card binder) is a small word book for learning vocabulary. Each
page holds one word or phrase in a large font, with its own font and
background colour, and the book shows as two small borderless windows side
by side like an open book.

Books are plain text files, read and written byte for byte like the books
made on Japanese Windows systems (Shift-JIS text with a .kdt style file).")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own Japanese texts for its dialogs come from the translations package,
# and the voices F9 speaks with from espeak-ng's data: no library link shows
# either. Nor do espeak-ng and the sound server's client, which the first
# page spoken loads.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, espeak-ng-data, libespeak-ng1, libpulse0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-noto-color-emoji")
include(CPack)
