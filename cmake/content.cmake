# The bake. It runs at every build and redoes only what changed, so it needs no list of sources.

set(WARDLING_BAKE_CACHE ${PROJECT_BINARY_DIR}/bake-cache CACHE PATH "Where rendered pictures and sounds are kept")
set(WARDLING_BAKED_CONTENT "" CACHE PATH "Use the content that another build folder baked, and bake none")

function(wardling_bake target output)
  if(WARDLING_BAKED_CONTENT)
    cmake_path(REPLACE_FILENAME WARDLING_BAKED_CONTENT ${output} OUTPUT_VARIABLE baked)
    file(CREATE_LINK ${baked} ${PROJECT_BINARY_DIR}/${output} SYMBOLIC)
    add_custom_target(${target})
  else()
    add_custom_target(${target}
      COMMAND wardling-bake ${PROJECT_BINARY_DIR}/${output} ${WARDLING_BAKE_CACHE} ${ARGN}
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      COMMENT "Baking ${output}")
  endif()
endfunction()

wardling_bake(baked-content content content)

add_custom_target(content ALL
  COMMAND wardling-check-content ${PROJECT_BINARY_DIR}/content
  COMMENT "Checking scenes and prefabs")
add_dependencies(content baked-content)

# The tests' own scenes and pictures are baked together with the game's, into a folder that is never installed.
wardling_bake(baked-test-content test-content content tests/content)
add_dependencies(baked-test-content baked-content)

# The game as a build would ship it with the dog chapter's quiet way of luring, for the tests that play that way.
wardling_bake(baked-quiet-dog-content quiet-dog-content content tests/variants/quiet_dog)
add_dependencies(baked-quiet-dog-content baked-test-content)
