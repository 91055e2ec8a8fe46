# Chip-library bindings, register maps and calculators.
# test_chipcalc runs beside the real chip-data folder: the gamma-curve library
# is there, the outside configuration libraries are not. test_chipbind_fake
# runs from a folder of its own whose chip-data folder holds stand-ins of the
# outside libraries that record their calls (and no gamma-curve library).
fenx_test(test_chipcalc
  SOURCES ChipLibFrameTest.cpp GammaLibBindingTest.cpp ChipLibAbsentTest.cpp
          FMHXGammaTableTest.cpp XmSerialChipDataTest.cpp
          ScanCalculatorTest.cpp GammaTableCalculatorTest.cpp
          BPCoordinateCalerTest.cpp ScanCalculatorExTest.cpp DataRemappingManagerTest.cpp
  LIBS OstrelDeviceModel Toneforge)
add_dependencies(test_chipcalc Toneplate)

set(FENX_CHIPFAKE_DIR ${CMAKE_BINARY_DIR}/bin/chipfake)
function(fenx_chip_fake name dir)
  add_library(${name} SHARED fakes/FakeChipRuntime.cpp ${ARGN})
  target_compile_options(${name} PRIVATE ${FENX_WARNINGS} -fvisibility=hidden)
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic)
  set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${FENX_CHIPFAKE_DIR}/${dir})
endfunction()
fenx_chip_fake(configDLL6618 ChipData/LS/Win/x86 fakes/FakeSC6618.cpp)
fenx_chip_fake(configDLL6660 ChipData/SC6660 fakes/FakeSC6660.cpp)
fenx_chip_fake(AxsChipConf ChipData/AXS fakes/FakeAxs.cpp)
fenx_chip_fake(ChipsmithStandIn ChipData/LS fakes/FakeChipsmith.cpp)
set_target_properties(ChipsmithStandIn PROPERTIES OUTPUT_NAME Chipsmith)

fenx_test(test_chipbind_fake
  SOURCES ChipLibFakeTest.cpp
  LIBS OstrelDeviceModel Toneforge ${CMAKE_DL_LIBS})
set_target_properties(test_chipbind_fake PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${FENX_CHIPFAKE_DIR})
add_dependencies(test_chipbind_fake configDLL6618 configDLL6660 AxsChipConf ChipsmithStandIn)

# The build that opens no library by name, run beside the stand-ins: every
# binding must still report its library absent.
set(ENGINE_DIR ${CMAKE_SOURCE_DIR}/Hw/OstrelDevice)
fenx_test(test_chipbind_opennone
  SOURCES ChipLibOpenNoneTest.cpp ${ENGINE_DIR}/ChipLibFrame.cpp ${ENGINE_DIR}/CNSGammaTableLib.cpp
          ${ENGINE_DIR}/SC6618Lib.cpp ${ENGINE_DIR}/AXS6018Lib.cpp
  LIBS FenxHeaders ${CMAKE_DL_LIBS})
target_include_directories(test_chipbind_opennone PRIVATE ${ENGINE_DIR})
target_compile_definitions(test_chipbind_opennone PRIVATE FENX_CHIPLIB_OPEN_NONE)
set_target_properties(test_chipbind_opennone PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${FENX_CHIPFAKE_DIR})
add_dependencies(test_chipbind_opennone configDLL6618 AxsChipConf)
