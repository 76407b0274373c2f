# Copies the program folder's skins (Graphics/Skin*) into the page's folder: the page needs no manual, no
# splash screen and no icons yet.
file(GLOB skins LIST_DIRECTORIES true ${FROM}/Graphics/Skin*)
foreach(skin ${skins})
    get_filename_component(name ${skin} NAME)
    file(COPY ${skin}/ DESTINATION ${TO}/Graphics/${name})
endforeach()
