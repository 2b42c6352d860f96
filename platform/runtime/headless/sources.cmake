# The headless presenter and the scripted driver that plays the user over it, on the window model.
target_sources(rt PRIVATE headless/headless.cpp headless/driver.cpp)
