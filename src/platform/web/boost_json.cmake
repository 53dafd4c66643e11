# Boost.JSON for the browser build: the distribution's headers (only the boost folder, never
# the system's C headers beside it) and the library's one source file compiled in.
set(VORNIC_BOOST_INCLUDE ${CMAKE_BINARY_DIR}/boost-include)
file(MAKE_DIRECTORY ${VORNIC_BOOST_INCLUDE})
if(NOT EXISTS ${VORNIC_BOOST_INCLUDE}/boost)
  file(CREATE_LINK /usr/include/boost ${VORNIC_BOOST_INCLUDE}/boost SYMBOLIC)
endif()
add_library(vornic_boost_json STATIC ${CMAKE_CURRENT_LIST_DIR}/boost_json.cpp)
target_include_directories(vornic_boost_json SYSTEM PUBLIC ${VORNIC_BOOST_INCLUDE})
target_compile_definitions(vornic_boost_json PUBLIC BOOST_JSON_NO_LIB BOOST_CONTAINER_NO_LIB)
add_library(Boost::json ALIAS vornic_boost_json)
