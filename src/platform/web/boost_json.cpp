// Boost.JSON's implementation, built with the app: the browser build has no compiled Boost.
#include <boost/json/src.hpp>
