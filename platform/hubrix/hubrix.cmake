# The window framework plug-in "Hubrix": menus and commands, the main window
# with its dock panels, options, and the instantiation of features. Other
# plug-ins link it for its interfaces.
zs_add_plugin(Hubrix
  SOURCES
    include/Hubrix/HubrixGlobal.h
    include/Hubrix/Constants.h
    include/Hubrix/ICommand.h
    include/Hubrix/IActionContainer.h
    include/Hubrix/IMenuService.h
    include/Hubrix/IWindowService.h
    include/Hubrix/IDockPanelFactory.h
    include/Hubrix/ICentralWidgetFactory.h
    include/Hubrix/IFeatureInstantiationService.h
    include/Hubrix/INotifyAboutToClose.h
    include/Hubrix/IOptionPage.h
    include/Hubrix/IOptionService.h
    include/Hubrix/LanguageHelper.h
    src/MenuService.h
    src/WindowService.h
    src/OptionService.h
    src/FeatureInstantiationService.h
    include/Hubrix/DockPanels.h
    src/HubrixPlugin.h
    src/Command.h
    src/Command.cpp
    src/ActionContainer.h
    src/ActionContainer.cpp
    src/MenuService.cpp
    src/WindowService.cpp
    src/OptionService.cpp
    src/FeatureInstantiationService.cpp
    src/DockPanels.cpp
    src/LanguageHelper.cpp
    src/HubrixPlugin.cpp
    src/Hubrix.json
  LIBS HubrixInterfaces Ventrix Foundry Bureaux Utils Qt5::Widgets)
target_compile_definitions(Hubrix PRIVATE HUBRIX_LIBRARY)
target_include_directories(Hubrix PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)

add_subdirectory(${CMAKE_CURRENT_SOURCE_DIR}/tests ${CMAKE_CURRENT_BINARY_DIR}/tests)

zs_add_translations(Hubrix Hubrix ${CMAKE_CURRENT_SOURCE_DIR}/translations en zh ja ko)
