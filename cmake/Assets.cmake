# Programs look for the assets in ../share/tivalune/assets, seen from their own folder.
# In the build tree that is a link to the sources, so an edited drawing shows without a rebuild.
set(ASSET_PARENT share/tivalune)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${ASSET_PARENT})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/${ASSET_PARENT}/assets SYMBOLIC)

install(DIRECTORY assets DESTINATION ${ASSET_PARENT})
